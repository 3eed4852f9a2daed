// Runs animatables each frame: tweens, delayed calls, timers and frame clips.
//
// Adding or removing during an advance is safe: a removed animatable is not advanced again in that
// advance, an added one starts with the next. Juggler::main() is the one the loop drives.
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/anim/Transitions.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace dugout {

class Tween;
class DelayedCall;

class Juggler : public Object, public Animatable {
public:
    static Juggler& main();

    void add(const std::shared_ptr<Animatable>& animatable);
    void remove(const Animatable* animatable);
    bool contains(const Animatable* animatable) const;
    // Stops every tween and delayed call whose target (or callback owner) is `target`.
    void removeTweens(const Object* target);
    bool containsTweens(const Object* target) const;
    void purge();
    std::size_t size() const;

    // A tween of `target` over `seconds`, added and returned to be given its properties.
    std::shared_ptr<Tween> tween(const std::shared_ptr<Object>& target, double seconds,
                                 Transition transition = Transition::Linear);
    // Calls `call` after `delay` seconds (again every `delay` for repeatCount > 1; 0 is forever).
    std::shared_ptr<DelayedCall> delayCall(const Callback<>& call, double delay, int repeatCount = 1);

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }

protected:
    void onDispose() override { purge(); }

private:
    std::vector<std::shared_ptr<Animatable>> items_;
    // Beside each item, the object whose disposal ends it (a tween's target, a delayed call's owner), so
    // that disposing a screen of many objects costs a pointer comparison per item and object.
    std::vector<const void*> keys_;
    double elapsed_ = 0;
};

}  // namespace dugout
