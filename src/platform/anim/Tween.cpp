/*
 * Steps tweens and delayed calls forward by the seconds given to advanceTime, and takes them out
 * of their juggler when they end. A tween gathers getter and setter pairs through animate, reads
 * the start values once on its first run, then writes eased values between start and end. Its
 * clock current_ is negative while it waits and reaches total_ at the end of a run; time beyond
 * that passes to the next run or tween. Callbacks run in the middle of a step, so a shared pointer
 * keeps the object alive and its state is checked again afterwards.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Carry.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"

namespace dugout {

// The floor of 0.0001 seconds keeps the division by total_ valid, so a tween of zero seconds
// simply reaches its end on the first ordinary frame. targetKey_ outlives the target and is only
// good for comparing addresses.
Tween::Tween(const std::shared_ptr<Object>& target, double seconds, Transition transition)
    : target_(target), targetKey_(target.get()), total_(std::max(0.0001, seconds)), transition_(transition) {}

// The static_cast in the accessors is unchecked. It holds because a pair is stored only after the
// dynamic_cast below has accepted the target.
Tween& Tween::animate(TweenProperty p, double end) {
    using D = DisplayObject;
    auto as = [](Object& o) -> D& { return static_cast<D&>(o); };
    std::function<double(Object&)> get;
    std::function<void(Object&, double)> set;
    switch (p) {
        case TweenProperty::X:
            get = [as](Object& o) { return as(o).x(); };
            set = [as](Object& o, double v) { as(o).setX(v); };
            break;
        case TweenProperty::Y:
            get = [as](Object& o) { return as(o).y(); };
            set = [as](Object& o, double v) { as(o).setY(v); };
            break;
        case TweenProperty::ScaleX:
            get = [as](Object& o) { return as(o).scaleX(); };
            set = [as](Object& o, double v) { as(o).setScaleX(v); };
            break;
        case TweenProperty::ScaleY:
            get = [as](Object& o) { return as(o).scaleY(); };
            set = [as](Object& o, double v) { as(o).setScaleY(v); };
            break;
        case TweenProperty::Scale:
            // The start comes from scaleX alone; a different scaleY plays no part in it.
            get = [as](Object& o) { return as(o).scaleX(); };
            set = [as](Object& o, double v) { as(o).setScale(v); };
            break;
        case TweenProperty::Rotation:
            get = [as](Object& o) { return as(o).rotation(); };
            set = [as](Object& o, double v) { as(o).setRotation(v); };
            break;
        case TweenProperty::Alpha:
            get = [as](Object& o) { return as(o).alpha(); };
            set = [as](Object& o, double v) { as(o).setAlpha(v); };
            break;
        case TweenProperty::PivotX:
            get = [as](Object& o) { return as(o).pivotX(); };
            set = [as](Object& o, double v) { as(o).setPivotX(v); };
            break;
        case TweenProperty::PivotY:
            get = [as](Object& o) { return as(o).pivotY(); };
            set = [as](Object& o, double v) { as(o).setPivotY(v); };
            break;
        case TweenProperty::SkewX:
            get = [as](Object& o) { return as(o).skewX(); };
            set = [as](Object& o, double v) { as(o).setSkewX(v); };
            break;
        case TweenProperty::SkewY:
            get = [as](Object& o) { return as(o).skewY(); };
            set = [as](Object& o, double v) { as(o).setSkewY(v); };
            break;
        case TweenProperty::Width:
            get = [as](Object& o) { return as(o).width(); };
            set = [as](Object& o, double v) { as(o).setWidth(v); };
            break;
        case TweenProperty::Height:
            get = [as](Object& o) { return as(o).height(); };
            set = [as](Object& o, double v) { as(o).setHeight(v); };
            break;
    }
    // Only a display object has these; anything else is left alone.
    auto target = target_.lock();
    if (!dynamic_cast<DisplayObject*>(target.get())) {
        if (target) log::warn("tween", "a property by name needs a display object as its target");
        return *this;
    }
    return animate(std::move(get), std::move(set), end);
}

Tween& Tween::animate(std::function<double(Object&)> get, std::function<void(Object&, double)> set, double end) {
    properties_.push_back({std::move(get), std::move(set), 0, end});
    return *this;
}

Tween& Tween::moveTo(double x, double y) {
    return animate(TweenProperty::X, x).animate(TweenProperty::Y, y);
}
Tween& Tween::scaleTo(double s) {
    return animate(TweenProperty::Scale, s);
}
Tween& Tween::fadeTo(double a) {
    return animate(TweenProperty::Alpha, a);
}
Tween& Tween::rotateTo(double r) {
    return animate(TweenProperty::Rotation, r);
}

// A new delay replaces the old one instead of adding to it: setDelay(2) puts the clock at -2, and
// setDelay(0.5) after that gives -2 + 2 - 0.5 = -0.5.
Tween& Tween::setDelay(double s) {
    // The delay is time still to wait before the first run.
    current_ = current_ + delay_ - s;
    delay_ = s;
    return *this;
}
Tween& Tween::setRepeatCount(int c) {
    repeatCount_ = std::max(0, c);
    return *this;
}
Tween& Tween::setRepeatDelay(double s) {
    repeatDelay_ = std::max(0.0, s);
    return *this;
}
Tween& Tween::setReverse(bool r) {
    reverse_ = r;
    return *this;
}
Tween& Tween::setRoundToInt(bool r) {
    round_ = r;
    return *this;
}
Tween& Tween::onStart(const Callback<>& cb) {
    onStart_ = cb;
    return *this;
}
Tween& Tween::onUpdate(const Callback<>& cb) {
    onUpdate_ = cb;
    return *this;
}
Tween& Tween::onRepeat(const Callback<>& cb) {
    onRepeat_ = cb;
    return *this;
}
Tween& Tween::onComplete(const Callback<>& cb) {
    onComplete_ = cb;
    return *this;
}
Tween& Tween::setNextTween(std::shared_ptr<Tween> next) {
    next_ = std::move(next);
    return *this;
}

double Tween::progress() const {
    return std::clamp(current_ / total_, 0.0, 1.0);
}

void Tween::advanceTime(double seconds) {
    if (done_ || seconds < 0) return;
    auto keep = sharedFrom(this);
    auto target = target_.lock();
    if (!target || target->isDisposed()) {
        // Its object has left the game: end quietly.
        done_ = true;
        if (juggler()) juggler()->remove(this);
        return;
    }
    double previous = current_;
    double rest = 0;  // time beyond the end of this run, carried into the next
    current_ += seconds;
    // A negative clock means the delay or the pause between runs is not over, so neither values
    // nor callbacks are touched yet.
    if (current_ < 0 || previous >= total_) return;
    if (current_ > total_) {
        rest = current_ - total_;
        current_ = total_;
    }
    if (!started_) {
        started_ = true;
        // Read once, not per run: a repeat goes from the same start values again, even if
        // something else moved the target meanwhile.
        for (Property& p : properties_) p.start = p.get(*target);
        onStart_();
        if (isDisposed() || done_) return;
    }
    double ratio = current_ / total_;
    // Cycles count from 0, so the odd ones run back. At their end the ratio passed to ease is 1 -
    // 1 = 0, which is the start of the curve.
    bool backwards = reverse_ && (cycle_ % 2 == 1);
    double eased = ease(transition_, backwards ? 1 - ratio : ratio);
    for (Property& p : properties_) {
        double v = p.start + (p.end - p.start) * eased;
        if (round_) v = std::round(v);
        p.set(*target, v);
    }
    onUpdate_();
    if (isDisposed() || done_ || current_ < total_) return;

    // A count of 3 drops to 2 and then 1 at the ends of the first two runs, and the third falls
    // through to completion; 0 is never lowered and repeats forever. With a total of 1, a step of
    // 0.3 from 0.9 leaves a rest of 0.2, which first uses up any repeat delay.
    if (repeatCount_ == 0 || repeatCount_ > 1) {
        if (repeatCount_ > 0) --repeatCount_;
        ++cycle_;
        current_ = -repeatDelay_;
        onRepeat_();
        if (rest > 0 && !done_ && !isDisposed()) advanceTime(rest);
        return;
    }
    done_ = true;
    Juggler* j = juggler();
    // Copied to locals, so that what follows does not depend on members the completion may change.
    Callback<> complete = onComplete_;
    auto next = next_;
    if (j) j->remove(this);
    // A tween that the completion starts takes over the rest of this frame.
    if (j) {
        carryRest(*j, rest, complete);
    } else {
        complete();
    }
    if (next && j) {
        j->add(next);
        if (rest > 0) next->advanceTime(rest);
    }
}

DelayedCall::DelayedCall(const Callback<>& call, double delay, int repeatCount)
    : call_(call), delay_(std::max(0.0, delay)), repeatCount_(std::max(0, repeatCount)) {}

void DelayedCall::advanceTime(double seconds) {
    if (done_) return;
    auto keep = sharedFrom(this);
    if (!call_.live()) {
        done_ = true;
        if (juggler()) juggler()->remove(this);
        return;
    }
    current_ += std::max(0.0, seconds);
    // One long step can fire several times: with a delay of 0.5, a step of 1.25 calls twice and
    // keeps 0.25 towards the next call.
    while (!done_ && current_ >= delay_) {
        current_ -= delay_;
        bool last = repeatCount_ == 1;
        if (repeatCount_ > 1) --repeatCount_;
        if (last) {
            done_ = true;
            if (juggler()) juggler()->remove(this);
        }
        call_();
        // Without this the loop would not end for a call that repeats forever, since subtracting
        // zero leaves its condition true.
        if (delay_ <= 0) break;  // a zero period fires once a frame
        if (isDisposed()) return;
    }
}

}  // namespace dugout
