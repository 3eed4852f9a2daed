// The base of every entity of a match that runs a state machine: the pitch, the sides, the players and the
// referee (the ball derives from it through MovingEntity but has no state).
#pragma once

#include <string>

#include "soccerengine/state/StateContext.h"

namespace soccerengine {

class AbstractState;

class AbstractEntity {
public:
    AbstractEntity() : stateContext(this) {}
    AbstractEntity(const AbstractEntity&) = delete;
    AbstractEntity& operator=(const AbstractEntity&) = delete;
    virtual ~AbstractEntity() = default;

    const std::string& getId() const { return id; }
    void setId(std::string newId) { id = std::move(newId); }

    AbstractState* getCurrentState() const { return currentState; }
    // Sets the state without running exit or enter.
    void setCurrentState(AbstractState* state) { currentState = state; }
    AbstractState* getPreviousState() const { return previousState; }
    void setPreviousState(AbstractState* state) { previousState = state; }
    StateContext& getStateContext() { return stateContext; }
    void setStateContext(const StateContext& ctx) { stateContext = ctx; }

    // Runs the current state's enter once more.
    void enter();
    // Leaves the current state (its exit runs while it is still current) and enters the next. Changing to
    // the current state runs its exit and enter again; an enter may change state again, and the state
    // entered last is current when the outer call returns.
    void changeState(AbstractState* nextState);
    // Runs the current state's execute; nothing before the first state is set.
    virtual void update();

    std::string id;
    StateContext stateContext;
    AbstractState* previousState = nullptr;
    AbstractState* currentState = nullptr;
};

}  // namespace soccerengine
