// The award of a career stage: coins, coupons, experience, points, and the goods it can drop.
#pragma once

#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct AwardConfigData {
    static constexpr int GOODS_EQUIPMENT = 3;

    int id = 0;
    int catalog = 0;
    int sub_catalog = 0;  // the stage's circuit id
    int fk = 0;
    int fp = 0;
    int exp = 0;
    int tac_integral = 0;
    int prestige = 0;
    int down_type = 0;
    Value award;  // list of {type, goodsId}

    // The equipment ids that the stage awards, in list order.
    std::vector<int> getAwardEquip() const {
        std::vector<int> ids;
        for (const auto& entry : award.elements()) {
            if (entry["type"].asInt() == GOODS_EQUIPMENT) ids.push_back(entry["goodsId"].asInt());
        }
        return ids;
    }
};

}  // namespace dugout
