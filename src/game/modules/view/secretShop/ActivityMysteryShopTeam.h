// One offer of the club's mystery shop: its id, its price and currency, what it gives and whether it has
// been bought.
#pragma once

#include <cstdint>
#include <memory>

#include "game/modules/DataModules/Reward.h"
#include "platform/data/Value.h"

namespace dugout {

struct ActivityMysteryShopTeam {
    static constexpr int MONEY_FP = 1;  // coins; any other currency is coupons

    int id = 0;
    int teamId = 0;
    int type = 0;
    int moneyNum = 0;
    std::shared_ptr<Reward> reward;
    std::int64_t createTime = 0, updateTime = 0;
    int moneyType = 0;
    bool buyState = false;

    static std::shared_ptr<ActivityMysteryShopTeam> getData(const Value& obj);
    static void reset(ActivityMysteryShopTeam& entry, const Value& obj);
};

}  // namespace dugout
