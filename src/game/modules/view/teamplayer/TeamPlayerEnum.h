// Texts of card qualities and field positions, filled once the language table has loaded, and the
// player-experience props.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace dugout {

class TeamPlayerEnum {
public:
    static inline std::vector<std::string> QUALITY_TXT_ARR;
    static inline std::vector<std::string> POSITION_TXT_ARR;
    static constexpr std::array<int, 8> PLAYER_PROP_ARR = {27, 28, 29, 30, 31, 32, 33, 34};

    static void inits();
};

}  // namespace dugout
