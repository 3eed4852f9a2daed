// The mission definitions, keyed by mission id.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/TaskDefine.h"

namespace dugout {

class TaskCofObj : public BaseCofObj {
public:
    TaskCofObj() { fileName = "t_mission_define"; }

    static inline std::map<int, std::shared_ptr<TaskDefine>> dataHash;

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
