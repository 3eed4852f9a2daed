/*
 * Checks the screen layout worked out from a window size, and the server clock that Core carries
 * forward from the last reported time by means of a replaceable local clock.
 */
#include "game/core/Core.h"

#include <gtest/gtest.h>

namespace dugout {
namespace {

TEST(Core, ScreenMetrics) {
    struct Case {
        int w, h;
        double scale;
        int vx, vy, offx, offy;
        bool bars;
    };
    // In the 1024x768 row the scale is the smaller of 1024/960 and 768/640. The 1136 wide stage
    // then takes 1211.7 pixels, so it overhangs by 93.9 on each side, which gives -94.
    const Case cases[] = {
        {1136, 640, 1.0, 0, 0, 0, 0, false},
        {960, 640, 1.0, -88, 0, -88, 0, false},
        {1024, 768, 1024.0 / 960, -94, 42, -88, 39, true},
        {2436, 1125, 1125.0 / 640, 219, 0, 124, 0, false},
        {640, 1136, 1.0, 0, 0, 0, 0, false},  // reported in portrait
    };
    for (const Case& c : cases) {
        ScreenMetrics m = Core::computeMetrics(c.w, c.h);
        EXPECT_DOUBLE_EQ(m.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(m.viewportX, c.vx) << c.w << "x" << c.h;
        EXPECT_EQ(m.viewportY, c.vy) << c.w << "x" << c.h;
        EXPECT_EQ(m.viewOffx, c.offx) << c.w << "x" << c.h;
        EXPECT_EQ(m.viewOffy, c.offy) << c.w << "x" << c.h;
        EXPECT_EQ(m.hasFrameBars(), c.bars) << c.w << "x" << c.h;
    }
}

TEST(Core, ServerClockRunsWithLocalTime) {
    std::int64_t local = 5000;
    Core::setLocalClock([&] { return local; });
    Core::updateServerTime(1'700'000'000'000);
    local += 1000;
    EXPECT_EQ(Core::getServerTime(), 1'700'000'001'000);
    local += 1000;
    EXPECT_EQ(Core::getServerTime(), 1'700'000'002'000);
    Core::updateServerTime(1'800'000'000'000);
    local += 250;
    EXPECT_EQ(Core::getServerTime(), 1'800'000'000'250);
    // The clock reads a variable of this test by reference, so it must not outlive the test.
    Core::setLocalClock(nullptr);
}

}  // namespace
}  // namespace dugout
