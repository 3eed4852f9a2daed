// Moves properties of an object from their values at the start to given end values over time.
//
// A tween holds its target weakly: a target that is gone or disposed ends the tween without calling
// anything more. The end values are read when the tween starts (after its delay), so a tween made before
// its target has moved still starts from where the target is then.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/anim/Transitions.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace dugout {

// The properties of a display object that a tween can move by name.
enum class TweenProperty { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, PivotX, PivotY, SkewX, SkewY, Width, Height };

class Tween : public Object, public Animatable {
public:
    Tween(const std::shared_ptr<Object>& target, double seconds, Transition transition = Transition::Linear);

    // A display object's property; the target must be a DisplayObject.
    Tween& animate(TweenProperty property, double end);
    // Any value: read and written through the target. For properties such as a particle emitter's x.
    Tween& animate(std::function<double(Object&)> get, std::function<void(Object&, double)> set, double end);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& rotateTo(double radians);

    Tween& setDelay(double seconds);
    // How often the tween runs; 0 repeats forever.
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    // Every second run goes backwards (a yoyo).
    Tween& setReverse(bool reverse);
    Tween& setRoundToInt(bool round);
    Tween& onStart(const Callback<>& cb);
    Tween& onUpdate(const Callback<>& cb);
    Tween& onRepeat(const Callback<>& cb);
    Tween& onComplete(const Callback<>& cb);
    // Started in the same juggler when this one completes.
    Tween& setNextTween(std::shared_ptr<Tween> next);

    void advanceTime(double seconds) override;

    std::shared_ptr<Object> target() const { return target_.lock(); }
    const Object* targetKey() const { return targetKey_; }
    bool isComplete() const { return done_; }
    double currentTime() const { return current_; }
    double totalTime() const { return total_; }
    // Ratio 0..1 of the current run.
    double progress() const;

private:
    struct Property {
        std::function<double(Object&)> get;
        std::function<void(Object&, double)> set;
        double start = 0;
        double end = 0;
    };
    std::weak_ptr<Object> target_;
    const Object* targetKey_;
    double total_;
    double current_ = 0;
    double delay_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    int cycle_ = 0;
    bool reverse_ = false;
    bool round_ = false;
    bool started_ = false;
    bool done_ = false;
    Transition transition_;
    std::vector<Property> properties_;
    Callback<> onStart_, onUpdate_, onRepeat_, onComplete_;
    std::shared_ptr<Tween> next_;
};

// A call after a delay, optionally repeated; quiet once its callback's owner is gone or disposed.
class DelayedCall : public Object, public Animatable {
public:
    DelayedCall(const Callback<>& call, double delay, int repeatCount = 1);
    void advanceTime(double seconds) override;
    bool isComplete() const { return done_; }
    const void* ownerKey() const { return call_.ownerKey(); }
    double delay() const { return delay_; }

private:
    Callback<> call_;
    double delay_;
    double current_ = 0;
    int repeatCount_;
    bool done_ = false;
};

}  // namespace dugout
