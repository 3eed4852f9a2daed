// The figures' constants: role types, action names, the keypad directions they are drawn in, and the
// tables from the engine's directions and behaviours to what a figure shows.
#pragma once

#include <string>

namespace dugout {

class CharType {
public:
    static constexpr int ROLE_TYPE_Z = 1;  // home outfield player
    static constexpr int ROLE_TYPE_K = 2;  // away outfield player
    static constexpr int ROLE_TYPE_M = 3;  // either side's goalkeeper

    static constexpr const char* ACTION_STAND = "stand";
    static constexpr const char* ACTION_RUN = "run";
    static constexpr const char* ACTION_SAVE = "save";
    static constexpr const char* ACTION_FLOOR1 = "floor1";
    static constexpr const char* ACTION_THROW = "throw";
    static constexpr const char* ACTION_FALL = "fall";
    static constexpr const char* ACTION_SHOOT = "shoot";
    static constexpr const char* ACTION_SHOOT1 = "shoot1";
    static constexpr const char* ACTION_SHOOT2 = "shoot2";
    static constexpr const char* ACTION_TOP = "top";

    // Shown directions, as on a numeric keypad with y growing downward.
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 6;
    static constexpr int TOP = 8;
    static constexpr int BOTTOM = 2;
    static constexpr int LEFT_TOP = 7;
    static constexpr int RIGHT_TOP = 9;
    static constexpr int LEFT_BOTTOM = 1;
    static constexpr int RIGHT_BOTTOM = 3;

    // The engine's directions.
    static constexpr int DIRECTION_RIGHT = 1;
    static constexpr int DIRECTION_UP_RIGHT = 2;
    static constexpr int DIRECTION_UP = 3;
    static constexpr int DIRECTION_UP_LEFT = 4;
    static constexpr int DIRECTION_LEFT = 5;
    static constexpr int DIRECTION_DOWN_LEFT = 6;
    static constexpr int DIRECTION_DOWN = 7;
    static constexpr int DIRECTION_DOWN_RIGHT = 8;

    // An engine direction as a keypad direction; other values pass unchanged.
    static int getShowDir(int engineDir);
    // The drawn direction of a keypad direction: right-facing ones use the left-facing frames, mirrored.
    static int getImgDir(int dir);
    static bool isMirrored(int dir);
    // The keypad direction from (x, y) toward (tx, ty).
    static int getDir(double x, double y, double tx, double ty);
    // The action of an engine behaviour; empty for a behaviour with no action of its own.
    static std::string getActionStr(int behavior);
    // Actions that play once and then give way to standing.
    static bool isOneShot(const std::string& action);
};

}  // namespace dugout
