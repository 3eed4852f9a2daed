// What one side gains from a match: currencies, experience, points and their bonus parts, cards,
// fragments, props and equipment.
#pragma once

#include <memory>
#include <vector>

#include "game/modules/DataModules/ItemData.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

struct DropReward {
    int fk = 0, fp = 0, exp = 0;
    int tacticalIntegral = 0;  // wire key tacIntegral
    int prestige = 0, coachExp = 0;
    int expAdd = 0, fpAdd = 0, coachExpAdd = 0, tacIntegralAdd = 0;
    // Props, then equipment built from the catalogue (category 5); equipment the catalogue lacks is left out.
    std::vector<ItemData> prop;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> teamPlayer;
    std::vector<PlayerChip> playerChip;
    Value equips;  // the equipment entries as sent

    static DropReward getData(const Value& obj);
    static void reset(DropReward& res, const Value& obj);
    // Adds the plain reward numbers of a match result.
    void addReward(const Value& reward);
};

}  // namespace dugout
