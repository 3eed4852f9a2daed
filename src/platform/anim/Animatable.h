// Something that the juggler moves forward in time every frame: a tween, a timer, a frame clip.
//
// An interface rather than an Object, so that a display object can be animatable too; the juggler
// drops an animatable that is also a disposed Object.
#pragma once

namespace dugout {

class Juggler;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // The juggler this is in, or null; an animatable is in at most one.
    Juggler* juggler() const { return juggler_; }

private:
    friend class Juggler;
    Juggler* juggler_ = nullptr;
};

}  // namespace dugout
