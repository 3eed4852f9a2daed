// A reward bundle: coins, coupons, experience, points, items, cards and fragments. Rows of the reward
// table and the bundles that the server sends share the record.
#pragma once

#include <memory>
#include <string>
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
    struct Chip {
        int id = 0;  // catalogue player id; 0 is the wildcard
        int count = 0;
    };
    std::vector<Chip> playerChip;
    int unionContribution = 0;
    int unionPrestige = 0;
    std::vector<int> playerIds;
    Value equipment;
    int power = 0;

    static std::shared_ptr<Reward> getData(const Value& obj);
    // Refills the bundle from a server object; an absent object leaves it as it is.
    static void reset(Reward& r, const Value& obj);
    // The bundle as one line: currencies and points, items, fragments and cards.
    std::string getRewardString() const;

    // Catalogue names for reward lines; empty for an id the catalogue lacks.
    static std::string playerName(int id);
    static std::string itemName(const ItemData& item);
};

}  // namespace dugout
