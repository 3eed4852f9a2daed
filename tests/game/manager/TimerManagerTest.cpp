#include "game/manager/TimerManager.h"

#include <gtest/gtest.h>

#include "game/events/EventDrive.h"

namespace dugout {
namespace {

struct Ticks : Object {
    int ms50 = 0;
    int seconds = 0;
    void on50() { ++ms50; }
    void on1000() { ++seconds; }
};

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDrive::registerEvent(TimerManager::MS50, EventHandler::bind(ticks, [this] { ticks->on50(); }));
        EventDrive::registerEvent(TimerManager::SECOND, EventHandler::bind(ticks, [this] { ticks->on1000(); }));
    }
    void TearDown() override { EventDrive::destroy(); }
    std::shared_ptr<Ticks> ticks = std::make_shared<Ticks>();
    std::shared_ptr<TimerManager> timers = std::make_shared<TimerManager>();
};

TEST_F(TimerManagerTest, FiftyMillisecondTicksCountTheClock) {
    struct Step {
        std::int64_t at;
        int ticks;
    };
    // The first firing gives one tick; 237 ms gives four; 20 ms still gives one; 99 ms one, 100 ms two.
    for (Step s : {Step{1000, 1}, Step{1237, 4}, Step{1257, 1}, Step{1356, 1}, Step{1456, 2}}) {
        int before = ticks->ms50;
        timers->onMs50(s.at);
        EXPECT_EQ(ticks->ms50 - before, s.ticks) << "at " << s.at;
    }
}

TEST_F(TimerManagerTest, SecondTicksKeepPaceWithLateFirings) {
    timers->onSecond(1000);
    EXPECT_EQ(ticks->seconds, 1);
    timers->onSecond(4400);  // 3.4 s after the reference
    EXPECT_EQ(ticks->seconds, 4);
    timers->onSecond(5100);  // measures 1.1 s
    EXPECT_EQ(ticks->seconds, 5);

    // Firings every 1010 ms: a hundred of them raise 101 ticks, never falling behind the clock.
    int before = ticks->seconds;
    std::int64_t t = 5100;
    for (int i = 0; i < 100; ++i) timers->onSecond(t += 1010);
    EXPECT_EQ(ticks->seconds - before, 101);
}

TEST_F(TimerManagerTest, SecondTicksKeepPaceWhenFiringsComeAFrameEarlyOrLate) {
    // The timer fires each second of frames; the clock then reads a frame either side of the second.
    timers->onSecond(1000);
    const int before = ticks->seconds;
    for (int i = 1; i <= 100; ++i) timers->onSecond(1000 + i * 1000 + (i % 2 ? -17 : 16));
    EXPECT_EQ(ticks->seconds - before, 100) << "a second counted twice runs every countdown fast";
    // A stall after an early firing still raises every whole second it covered.
    timers->onSecond(101'000 + 983);
    timers->onSecond(101'000 + 10'000);
    EXPECT_EQ(ticks->seconds - before, 110);
}

TEST_F(TimerManagerTest, ABackgroundStayIsCaughtUpAtOnce) {
    timers->onMs50(1000);
    timers->onSecond(1000);
    int ms50 = ticks->ms50, seconds = ticks->seconds;
    timers->onMs50(1000 + 600'000);
    timers->onSecond(1000 + 600'000);
    EXPECT_EQ(ticks->ms50 - ms50, 12000);
    EXPECT_EQ(ticks->seconds - seconds, 600);
}

}  // namespace
}  // namespace dugout
