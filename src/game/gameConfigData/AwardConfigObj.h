// The career-stage awards, keyed by the stage's circuit id.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/AwardConfigData.h"
#include "game/gameConfigData/BaseCofObj.h"

namespace dugout {

class AwardConfigObj : public BaseCofObj {
public:
    AwardConfigObj() { fileName = "t_award_config"; }

    static inline std::map<int, std::shared_ptr<AwardConfigData>> dataHash;

    static std::shared_ptr<AwardConfigData> get(int circuitId);

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
