// The handle through which a state reaches the entity it runs for.
//
// Every entity makes one when it is created and passes the same one to each of its state callbacks, so a
// shared, stateless state object can serve many entities. A state knows the kind of entity it is written
// for and takes it with entity<T>().
#pragma once

namespace soccerengine {

class AbstractEntity;

class StateContext {
public:
    explicit StateContext(AbstractEntity* entity = nullptr) : entity_(entity) {}

    AbstractEntity* getEntity() const { return entity_; }
    void setEntity(AbstractEntity* entity) { entity_ = entity; }

    // The entity as the owner type the state serves (a player state takes a SoccerPlayer, and so on).
    template <class T>
    T& entity() const {
        return *static_cast<T*>(entity_);
    }

private:
    AbstractEntity* entity_;
};

}  // namespace soccerengine
