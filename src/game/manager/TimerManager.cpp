#include "game/manager/TimerManager.h"

#include "game/events/EventDrive.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Timer.h"

namespace dugout {

TimerManager::TimerManager() = default;
TimerManager::~TimerManager() {
    stop();
}

void TimerManager::start() {
    stop();
    ms50Timer_ = std::make_shared<Timer>(50);
    secondTimer_ = std::make_shared<Timer>(1000);
    ms50Timer_->tick.add(Callback<>(this, &TimerManager::tick50));
    secondTimer_->tick.add(Callback<>(this, &TimerManager::tick1000));
    ms50Timer_->start();
    secondTimer_->start();
}

void TimerManager::stop() {
    for (auto* t : {&ms50Timer_, &secondTimer_}) {
        if (*t) {
            (*t)->stop();
            (*t)->dispose();
            t->reset();
        }
    }
}

void TimerManager::destroy() {
    stop();
}

void TimerManager::tick50() {
    std::int64_t now = Clock::main().millis();
    if (now == lastFired50_) return;
    lastFired50_ = now;
    onMs50(now);
}

void TimerManager::tick1000() {
    std::int64_t now = Clock::main().millis();
    if (now == lastFired1000_) return;
    lastFired1000_ = now;
    onSecond(now);
}

void TimerManager::onMs50(std::int64_t now) {
    std::int64_t elapsed = preTime == 0 ? 50 : now - preTime;
    preTime = now;
    std::int64_t n = std::max<std::int64_t>(1, elapsed / 50);
    for (std::int64_t i = 0; i < n; ++i) EventDrive::doEvent(MS50);
}

void TimerManager::onSecond(std::int64_t now) {
    std::int64_t elapsed = preTimeSecond == 0 ? 1000 : now - preTimeSecond;
    std::int64_t n = std::max<std::int64_t>(1, elapsed / 1000);
    // The reference moves on by the seconds raised. A late firing leaves the part below a whole second to
    // the next measurement; an early one (the timer counts frames from its own start, so it can fire a
    // frame before the clock's second is up) raises its tick ahead, and the next measurement owes it back.
    // Set to the firing's time instead, the early tick would be counted again: a countdown on a real
    // window, whose frames vary, ran a quarter fast.
    preTimeSecond = preTimeSecond == 0 ? now : preTimeSecond + n * 1000;
    for (std::int64_t i = 0; i < n; ++i) EventDrive::doEvent(SECOND);
}

}  // namespace dugout
