// What a match or a chest dropped for the club: amounts, the VIP additions, and the dropped props,
// equipment, cards and fragments as the server lists them.
#pragma once

#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct DropReward {
    int fk = 0;
    int fp = 0;
    int exp = 0;
    int tacticalIntegral = 0;
    int prestige = 0;
    int coachExp = 0;
    int expAdd = 0;
    int fpAdd = 0;
    int coachExpAdd = 0;
    int tacIntegralAdd = 0;
    // The server's entries, in the order sent; the screens that show them read their fields.
    std::vector<Value> prop;
    std::vector<Value> teamPlayer;
    std::vector<Value> playerChip;

    static DropReward getData(const Value& obj);
};

}  // namespace dugout
