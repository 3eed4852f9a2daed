// The fixed definition of a mission: what it counts, its limits, its targets and its reward.
#pragma once

#include <cstdint>
#include <string>

#include "game/modules/DataModules/Reward.h"
#include "platform/data/Value.h"

namespace dugout {

struct TaskDefine {
    static constexpr int CATEGORY_MAIN_MISSION = 1, CATEGORY_NORMAL_MISSION = 2, CATEGORY_DAILY_MISSION = 3,
                         CATEGORY_ACTIVITY_MISSION = 4, CATEGORY_NOVICE_MISSION = 5, CATEGORY_VIP_MISSION = 6,
                         CATEGORY_GUIDE_MISSION = 7;

    int id = 0;
    int category = 0;
    int property = 0;
    int openActivity = 0;
    int levelLimit = 0, curLevelLimit = 0;
    int limitMissionId = 0;
    Value prams;  // target values; the last one is the goal
    int rewardId = 0;
    Reward reward;
    std::string name, description, purpose;
    std::string navigation;
    std::int64_t startTime = 0, endTime = 0;
};

}  // namespace dugout
