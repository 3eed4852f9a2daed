// A timer that ticks every `delay` milliseconds of the loop's clock, also faster than the frame rate:
// a frame that covers several periods delivers the missed ticks one after another.
//
// Ticks after a long stall are capped so that coming back from the background does not run thousands
// of them; the rest are dropped.
#pragma once

#include <memory>

#include "platform/anim/Animatable.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace dugout {

class Juggler;

class Timer : public Object, public Animatable {
public:
    static constexpr int kMaxCatchUp = 100;

    // repeatCount 0 ticks until stopped. The timer runs in `juggler` (the loop's by default).
    explicit Timer(double delayMs, int repeatCount = 0, Juggler* juggler = nullptr);

    void start();
    void stop();
    // Stops and counts from zero again.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delayMs_; }
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

    Signal<> tick;
    Signal<> complete;  // after the last tick of a counted timer

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    double delayMs_;
    int repeatCount_;
    Juggler* juggler_;
    double elapsedMs_ = 0;
    int count_ = 0;
    bool running_ = false;
};

}  // namespace dugout
