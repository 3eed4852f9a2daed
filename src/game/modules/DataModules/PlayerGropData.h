// A player combination: a set of catalogue players whose bonus counts when all of them start.
#pragma once

#include <string>
#include <vector>

namespace dugout {

struct PlayerGropData {
    static constexpr int TYPE_ALL = 1;
    static constexpr int TYPE_VS_AT = 2, TYPE_VS_OR = 3, TYPE_VS_DE = 4;
    static constexpr int TYPE_USE_AT = 5, TYPE_USE_OR = 6, TYPE_USE_DE = 7;

    int id = 0;
    std::string name;
    std::string desc;
    std::vector<int> players;
    int needPlayerCount = 0;
    int type = 0;
    int value = 0;

    // The bonus in percent while the club plays lineup type `lineUp` (1 attack, 2 organise, 3 defence).
    // The bonuses against a rival's lineup are the server's to count.
    int getAddByLineUp(int lineUp) const {
        if (type == TYPE_ALL) return value;
        if ((type == TYPE_USE_AT && lineUp == 1) || (type == TYPE_USE_OR && lineUp == 2) ||
            (type == TYPE_USE_DE && lineUp == 3))
            return value;
        return 0;
    }
};

}  // namespace dugout
