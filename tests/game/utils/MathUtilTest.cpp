/*
 * Pins the geometry, bit and colour helpers to exact results, mostly at the edges of their input.
 */
#include "game/utils/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dugout {
namespace {

TEST(MathUtil, DirectionsDistancesAndRanges) {
    EXPECT_DOUBLE_EQ(MathUtil::getRadian(0, 0, 0, 10), std::numbers::pi / 2);
    // The same two points give +90 degrees as a radian above but -90 here: the sign is flipped.
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(0, 0, 0, 10), -90);
    EXPECT_DOUBLE_EQ(GameUtil::getAnle(0, -1), -90);
    EXPECT_EQ(GameUtil::getDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(GameUtil::getDistance(0, 0, 1, 1), 1);
    EXPECT_DOUBLE_EQ(MathUtil::getDistance({1, 1}, {4, 5}), 5);
    EXPECT_TRUE(std::isnan(MathUtil::getGradient({2, 0}, {2, 7})));
    EXPECT_DOUBLE_EQ(MathUtil::getGradient({0, 0}, {2, 1}), 0.5);
    // The width of 100 reaches 50 to either side of x = 10, edge excluded: 60 is out, 59 is in. An
    // offset of 20 moves the centre to 30, so 70 is only 40 away.
    EXPECT_FALSE(MathUtil::inRange({60, 0}, {10, 0}, 100, 20));
    EXPECT_TRUE(MathUtil::inRange({59, 0}, {10, 0}, 100, 20));
    EXPECT_TRUE(MathUtil::inRange({70, 0}, {10, 0}, 100, 20, {20, 0}));
}

TEST(MathUtil, BitsAndQualityColours) {
    EXPECT_TRUE(IntUtiles::getBitValue(5, 2));
    EXPECT_FALSE(IntUtiles::getBitValue(5, 1));
    EXPECT_TRUE(IntUtiles::getBitValue(-1, 31));
    // The bit position wraps at 32, so 32 reads bit 0.
    EXPECT_TRUE(IntUtiles::getBitValue(1, 32));
    EXPECT_EQ(ColorUtile::getQuality(8), 0xFFFFFFu);
    EXPECT_EQ(ColorUtile::getQuality(-1), 0u);
    EXPECT_EQ(ColorUtile::getQuality(7), 0xFFAB00u);
    EXPECT_EQ(ColorUtile::getEquipQuality(7), 0xFFFFFFu);
    EXPECT_EQ(ColorUtile::getEquipQuality(4), 0xBE35FFu);
    // The counter is shared by the whole process, so only the step between two ids is checked.
    std::int32_t first = MathUtil::generateUniqueId();
    EXPECT_EQ(MathUtil::generateUniqueId(), first + 1);
}

}  // namespace
}  // namespace dugout
