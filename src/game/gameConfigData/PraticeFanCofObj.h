// Practice sessions and fan activities. The table is not among the files the game loads, so both maps
// stay empty and their lookups find nothing; the server's practice and fan pushes then only raise their
// update events.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/FanActivity.h"
#include "game/modules/DataModules/Practice.h"

namespace dugout {

class PraticeFanCofObj : public BaseCofObj {
public:
    PraticeFanCofObj() { fileName = "t_practice_fan_config"; }

    static inline std::map<int, std::shared_ptr<Practice>> paraticeDataHash;
    static inline std::map<int, std::shared_ptr<FanActivity>> fanDataHash;

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
