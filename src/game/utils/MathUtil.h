// Plane geometry for screens (x grows rightwards, y downwards) and a process-wide id counter.
#pragma once

#include <cstdint>

namespace dugout {

struct Vec2 {
    double x = 0;
    double y = 0;
};

class MathUtil {
public:
    static double getDistance(Vec2 startPos, Vec2 endPos);
    // Strictly inside the `width` x `height` box centred on `centerPos` (moved by `offSet`); an edge is
    // outside.
    static bool inRange(Vec2 targetPos, Vec2 centerPos, double width, double height, Vec2 offSet = {});
    // NaN for two points above each other.
    static double getGradient(Vec2 startPoint, Vec2 endPoint);
    // 1, 2, 3, ... wrapping like a 32-bit signed integer.
    static std::int32_t generateUniqueId();
    // Degrees, counted upwards from the horizontal, -180 to 180.
    static double getAngle(double xFrom, double yFrom, double xTo, double yTo);
    // Radians in screen orientation: a positive angle turns clockwise on screen.
    static double getRadian(double xFrom, double yFrom, double xTo, double yTo);
    static double deg2rad(double deg);
};

class GameUtil {
public:
    // The distance cut towards zero to a whole number.
    static int getDistance(int sx, int sy, int ex, int ey);
    // The angle of the vector (x, y) in degrees, -180 to 180.
    static double getAnle(double x, double y);
};

class IntUtiles {
public:
    // Bit `pos` of `source` (bit 0 the lowest); only the low five bits of `pos` count.
    static bool getBitValue(std::int32_t source, int pos);
};

class ColorUtile {
public:
    // Player quality 0 to 7 to its text colour.
    static constexpr std::uint32_t QUALITY_COLOR_ARR[8] = {0x7F7F7F, 0x7F7F7F, 0x255BA3, 0x8544BA,
                                                           0xD92526, 0xFC6B28, 0xFC6B28, 0xFFAB00};
    // White above the table, 0 below it.
    static std::uint32_t getQuality(int value);
    static std::uint32_t getEquipQuality(int value);

private:
    // Equipment quality 0 to 6 to its name colour.
    static constexpr std::uint32_t EQUIP_COLORS[7] = {0xCFCFCF, 0x85FF04, 0x01FFD8, 0x019AFF,
                                                      0xBE35FF, 0xFF354D, 0xFF7317};
};

}  // namespace dugout
