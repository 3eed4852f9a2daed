// Base of every object that owns callbacks: display objects, screens, managers, records shown on screen.
//
// Objects live in std::shared_ptr. dispose() ends an object's part in the game (its tweens, timers and
// listeners stop, its callbacks go quiet) without freeing it; memory goes when the last owner lets go,
// which the display tree defers to the end of the frame.
#pragma once

#include <memory>

namespace dugout {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Repeatable: the first call runs onDispose(), later calls do nothing.
    void dispose() {
        if (disposed_) return;
        disposed_ = true;
        onDispose();
    }
    bool isDisposed() const { return disposed_; }

protected:
    virtual void onDispose() {}

private:
    bool disposed_ = false;
};

// A shared pointer to an object as its own type. Not usable in the object's constructor.
template <class T>
std::shared_ptr<T> sharedFrom(T* object) {
    return std::static_pointer_cast<T>(static_cast<Object*>(object)->shared_from_this());
}

template <class T>
std::weak_ptr<T> weakFrom(T* object) {
    return sharedFrom(object);
}

}  // namespace dugout
