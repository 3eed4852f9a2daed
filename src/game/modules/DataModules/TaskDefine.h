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

    // From a server object of the table's shape.
    static TaskDefine getData(const Value& obj) {
        TaskDefine t;
        reset(t, obj);
        return t;
    }
    static void reset(TaskDefine& t, const Value& obj) {
        t.id = obj["id"].asInt();
        t.category = obj["category"].asInt();
        t.property = obj["property"].asInt();
        t.openActivity = obj["openActivity"].asInt();
        t.levelLimit = obj["levelLimit"].asInt();
        t.curLevelLimit = obj["curLevelLimit"].asInt();
        t.limitMissionId = obj["limitMissionId"].asInt();
        t.prams = obj["prams"];
        t.rewardId = obj["rewardId"].asInt();
        t.reward = Reward();
        Reward::reset(t.reward, obj["reward"]);
        t.name = obj["name"].asString();
        t.description = obj["description"].asString();
        t.purpose = obj["purpose"].asString();
        t.navigation = obj["navigation"].asString();
        t.startTime = obj["startTime"].asInt64();
        t.endTime = obj["endTime"].asInt64();
    }

    // The goal that progress is shown against: the last target value.
    int goal() const { return prams.empty() ? 0 : prams[prams.size() - 1].asInt(); }
};

}  // namespace dugout
