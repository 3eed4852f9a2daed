// The shared ticks: "timer_ms50" every 50 ms and "timer_second" every second on the event bus.
//
// Ticks are counted from the clock, not from the firings: a late firing raises every tick it covers, so
// countdowns keep pace with time through a stall or a stay in the background.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/core/BaseManager.h"

namespace dugout {

class Timer;

class TimerManager : public BaseManager {
public:
    static constexpr const char* MS50 = "timer_ms50";
    static constexpr const char* SECOND = "timer_second";

    TimerManager();
    ~TimerManager() override;

    void start();
    void stop();
    void destroy() override;

    // The tick steps, run by the two timers; public so that tests can drive them at chosen times.
    void onMs50(std::int64_t now);
    void onSecond(std::int64_t now);

private:
    void tick50();
    void tick1000();
    std::shared_ptr<Timer> ms50Timer_;
    std::shared_ptr<Timer> secondTimer_;
    std::int64_t preTime = 0;
    std::int64_t preTimeSecond = 0;
    // The loop clock's reading at the last firing: a frame that covers several periods fires once.
    std::int64_t lastFired50_ = -1;
    std::int64_t lastFired1000_ = -1;
};

}  // namespace dugout
