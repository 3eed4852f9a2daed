// The VIP levels, keyed by level.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/VipInfo.h"

namespace dugout {

class VipCofData : public BaseCofObj {
public:
    static constexpr int MAX_LEVEL = 5;

    VipCofData() { fileName = "t_vip_config"; }

    static inline std::map<int, std::shared_ptr<VipInfo>> dataHash;

    static std::shared_ptr<VipInfo> get(int level);
    // The recharge still needed for the level after `currVip`, given the club's total recharge; 0 at the
    // top level. It is 0 or below once the threshold has been passed.
    static int getNextLevelMoney(int currVip, int chargeTotal);

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
