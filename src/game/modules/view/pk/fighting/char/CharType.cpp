/*
 * Stateless lookups that turn direction and behaviour numbers into what a figure is drawn with.
 * Char::initXY takes the action from here, and Char::changAvatar the drawn direction and whether
 * it is turned over.
 */
#include "game/modules/view/pk/fighting/char/CharType.h"

#include <array>

namespace dugout {

int CharType::getShowDir(int engineDir) {
    static constexpr std::array<int, 9> kShown{0, 6, 9, 8, 7, 4, 1, 2, 3};
    // Engine direction 1 is shown as 6 and 5 as 4; entry 0 is a filler, and numbers outside 1 to 8
    // come back unchanged.
    return engineDir >= 1 && engineDir <= 8 ? kShown[static_cast<std::size_t>(engineDir)] : engineDir;
}

int CharType::getImgDir(int dir) {
    // The directions replaced here must be the ones isMirrored names, or a figure would face the
    // wrong way.
    switch (dir) {
        case RIGHT_BOTTOM: return LEFT_BOTTOM;
        case RIGHT: return LEFT;
        case RIGHT_TOP: return LEFT_TOP;
        default: return dir;
    }
}

bool CharType::isMirrored(int dir) {
    return dir == RIGHT_TOP || dir == RIGHT_BOTTOM || dir == RIGHT;
}

int CharType::getDir(double x, double y, double tx, double ty) {
    if (x == tx && y == ty) return BOTTOM;
    // Y grows downwards, so a larger ty means BOTTOM.
    if (x == tx) return ty > y ? BOTTOM : TOP;
    if (y == ty) return tx > x ? RIGHT : LEFT;
    if (tx < x) return ty < y ? LEFT_TOP : LEFT_BOTTOM;
    // Any offset on both axes is a diagonal, however small: (0, 0) to (100, 1) is RIGHT_BOTTOM.
    return ty < y ? RIGHT_TOP : RIGHT_BOTTOM;
}

std::string CharType::getActionStr(int behavior) {
    switch (behavior) {
        case 0:
        case 5: return ACTION_STAND;
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 10:
        case 11:
        case 13:
        case 22:
        case 24:
        case 32: return ACTION_RUN;
        case 7:
        case 8:
        case 9:
        case 12:
        case 16:
        case 18:
        case 19:
        case 21:
        case 25:
        case 26:
        case 27:
        case 30: return ACTION_SHOOT;
        case 14: return ACTION_THROW;
        case 15:
        case 23: return ACTION_FLOOR1;
        case 17:
        case 33:
        case 34:
        case 35: return ACTION_SAVE;
        case 31: return ACTION_FALL;
        // Empty leaves the choice to Char::initXY, which runs a figure who moves and stands one
        // who does not.
        default: return {};
    }
}

bool CharType::isOneShot(const std::string& a) {
    // Covers every action getActionStr returns except standing and running; one left out would be
    // overwritten at the next step.
    return a == ACTION_THROW || a == ACTION_SAVE || a == ACTION_FALL || a == ACTION_SHOOT || a == ACTION_SHOOT1 ||
           a == ACTION_SHOOT2 || a == ACTION_FLOOR1;
}

}  // namespace dugout
