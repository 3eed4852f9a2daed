// The reward bundles that missions, stages and packages name by id.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/Reward.h"

namespace dugout {

class RewardCofObj : public BaseCofObj {
public:
    RewardCofObj() { fileName = "t_reward"; }

    static inline std::map<int, std::shared_ptr<Reward>> dataHash;

    // The bundle of a reward id, or null.
    static std::shared_ptr<Reward> get(int id);

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
