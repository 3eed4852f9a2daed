/*
 * Small stateless calculations on points, angles, bits and colour tables, plus one counter shared
 * by the whole process. The angle functions differ in whether they flip the y axis, so they cannot
 * be swapped for one another.
 */
#include "game/utils/MathUtil.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Num.h"

namespace dugout {
namespace {

std::uint32_t gIdCounter = 0;

}  // namespace

double MathUtil::getDistance(Vec2 startPos, Vec2 endPos) {
    return std::hypot(endPos.x - startPos.x, endPos.y - startPos.y);
}

bool MathUtil::inRange(Vec2 targetPos, Vec2 centerPos, double width, double height, Vec2 offSet) {
    double cx = centerPos.x + offSet.x, cy = centerPos.y + offSet.y;
    // With a width of 10 around 0, x = 4.9 is inside and x = 5 is not.
    return std::abs(targetPos.x - cx) < width / 2 && std::abs(targetPos.y - cy) < height / 2;
}

double MathUtil::getGradient(Vec2 startPoint, Vec2 endPoint) {
    double dx = endPoint.x - startPoint.x;
    // NaN compares unequal even to itself, so callers must test for it with std::isnan.
    if (dx == 0) return std::numeric_limits<double>::quiet_NaN();
    return (endPoint.y - startPoint.y) / dx;
}

std::int32_t MathUtil::generateUniqueId() {
    gIdCounter += 1;  // unsigned, so the wrap is defined
    // 2147483647 is followed by -2147483648, so ids can turn negative.
    return static_cast<std::int32_t>(gIdCounter);
}

double MathUtil::getAngle(double xFrom, double yFrom, double xTo, double yTo) {
    // The y difference is reversed because screen y grows downwards: from (0, 0) to (0, -1) gives
    // 90.
    return std::atan2(yFrom - yTo, xTo - xFrom) * 180 / std::numbers::pi;
}

double MathUtil::getRadian(double xFrom, double yFrom, double xTo, double yTo) {
    return std::atan2(yTo - yFrom, xTo - xFrom);
}

double MathUtil::deg2rad(double deg) {
    return deg * std::numbers::pi / 180;
}

int GameUtil::getDistance(int sx, int sy, int ex, int ey) {
    // Widened before subtracting, since the difference of two ints can overflow.
    double dx = static_cast<double>(ex) - sx, dy = static_cast<double>(ey) - sy;
    return toInt(std::sqrt(dx * dx + dy * dy));
}

double GameUtil::getAnle(double x, double y) {
    // y is not flipped here: (0, 1) gives 90.
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

bool IntUtiles::getBitValue(std::int32_t source, int pos) {
    // Masking keeps the shift in 0 to 31, as a larger one would be undefined: pos 33 reads bit 1.
    return ((source >> (pos & 31)) & 1) != 0;
}

std::uint32_t ColorUtile::getQuality(int value) {
    // Must come before the table access, which has no lower bound check of its own.
    if (value < 0) return 0;
    return value < 8 ? QUALITY_COLOR_ARR[value] : 0xFFFFFF;
}

std::uint32_t ColorUtile::getEquipQuality(int value) {
    if (value < 0) return 0;
    // One entry fewer than for players: 7 is already white here.
    return value < 7 ? EQUIP_COLORS[value] : 0xFFFFFF;
}

}  // namespace dugout
