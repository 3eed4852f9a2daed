/*
 * Collects frame time in elapsedMs_ and pays it out in ticks of one period each. The timer is in a
 * juggler only between start() and stop(); neither clears the count or the part-run period, so a
 * restart goes on from there unless reset() came first.
 */
#include "platform/anim/Timer.h"

#include <algorithm>

#include "platform/anim/Juggler.h"

namespace dugout {

Timer::Timer(double delayMs, int repeatCount, Juggler* juggler)
    : delayMs_(std::max(0.0, delayMs)), repeatCount_(std::max(0, repeatCount)), juggler_(juggler) {}

void Timer::start() {
    if (running_ || isDisposed()) return;
    running_ = true;
    Juggler& j = juggler_ ? *juggler_ : Juggler::main();
    j.add(sharedFrom(this));
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    // Asks the base class, since the timer's own juggler_ is null when it runs in the default one.
    if (Animatable::juggler()) Animatable::juggler()->remove(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
    elapsedMs_ = 0;
}

void Timer::setDelay(double ms) {
    delayMs_ = std::max(0.0, ms);
}

void Timer::advanceTime(double seconds) {
    if (!running_) return;
    auto keep = sharedFrom(this);
    elapsedMs_ += seconds * 1000.0;
    // A zero delay ticks once a frame, as the shortest period there is.
    double period = delayMs_ > 0 ? delayMs_ : elapsedMs_;
    int ticks = 0;
    // With a delay of 10, a 35 ms frame ticks three times and keeps 5 ms for the next.
    while (running_ && !isDisposed() && elapsedMs_ >= period && period > 0) {
        if (++ticks > kMaxCatchUp) {
            elapsedMs_ = 0;
            break;
        }
        elapsedMs_ -= period;
        ++count_;
        tick.emit();
        if (repeatCount_ > 0 && count_ >= repeatCount_) {
            stop();
            complete.emit();
        }
    }
}

void Timer::onDispose() {
    stop();
    tick.clear();
    complete.clear();
}

}  // namespace dugout
