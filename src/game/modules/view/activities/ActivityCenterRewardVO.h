// A reward bundle inside an activity's configuration, and the one line that lists what it gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/modules/DataModules/ItemData.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "platform/data/Value.h"

namespace dugout {

struct ActivityCenterRewardVO {
    int fp = 0;
    int fk = 0;
    std::vector<ItemData> item;  // props first, then equipment (category 5)
    // As sent: catalogue player ids, once a card, or {id, count} objects in the cumulative-recharge tiers.
    Value player = Value::array();
    std::vector<PlayerChip> playerChip;  // player id 0 is the wildcard fragment

    static std::shared_ptr<ActivityCenterRewardVO> getData(const Value& obj);
    static void reset(ActivityCenterRewardVO& record, const Value& obj);

    // `counted` is true for the bundles whose players are {id, count} objects.
    std::string getRewardString(bool counted = false) const;
};

}  // namespace dugout
