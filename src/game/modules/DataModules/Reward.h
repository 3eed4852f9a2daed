// A reward bundle: coins, coupons, experience, points, items, cards and fragments. Rows of the reward
// table and the bundles that the server sends share the record.
#pragma once

#include <vector>

#include "game/modules/DataModules/ItemData.h"
#include "platform/data/Value.h"

namespace dugout {

struct Reward {
    int id = 0;
    int type = 0;
    int fp = 0;
    int fk = 0;
    int teamExp = 0;
    int playerExp = 0;
    int trainPoint = 0;
    std::vector<ItemData> item;  // props first, then equipment (category 5)
    std::vector<int> player;
    int appeal = 0;
    int signPlayerId = 0;
    int tacticalIntegral = 0;
    int prestige = 0;
    Value playerChip;  // table rows keep their {id, count} objects as parsed
    int unionContribution = 0;
    int unionPrestige = 0;
    std::vector<int> playerIds;
    Value equipment;
    int power = 0;
};

}  // namespace dugout
