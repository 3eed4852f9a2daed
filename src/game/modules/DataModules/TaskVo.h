// The club's state in one mission: under way, done with a reward to claim, claimed or expired, and its
// progress.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct TaskVo {
    static constexpr int STATUS_READY = 0, STATUS_STARTED = 1, STATUS_FINISHED = 2, STATUS_END = 3, STATUS_EXPIRE = 4;
    static constexpr int CATEGORY_DAILY_MISSION = 3;
    static constexpr int PROPERTY_UNION_JOIN_MISSION = 141, PROPERTY_UNION_TRAINING_MISSION = 142,
                         PROPERTY_UNION_CIRCUIT_STAR_MISSION = 143, PROPERTY_UNION_FRIEND_RAID_MISSION = 144,
                         PROPERTY_UNION_ARENA_SWEEP_MISSION = 145;

    int teamId = 0;
    int leagueId = 0;
    std::int64_t startTime = 0, endTime = 0, finishTime = 0;
    int status = 0;
    int missionDefineId = 0;
    int missionCategory = 0;
    int missionProperty = 0;
    int step = 0;
    int missionDetail = 0;
    int level = 0;

    static TaskVo getData(const Value& obj) {
        TaskVo t;
        reset(t, obj);
        return t;
    }
    static void reset(TaskVo& t, const Value& obj) {
        t.teamId = obj["teamId"].asInt();
        t.leagueId = obj["leagueId"].asInt();
        t.startTime = obj["startTime"].asInt64();
        t.endTime = obj["endTime"].asInt64();
        t.finishTime = obj["finishTime"].asInt64();
        t.status = obj["status"].asInt();
        t.missionDefineId = obj["missionDefineId"].asInt();
        t.missionCategory = obj["missionCategory"].asInt();
        t.missionProperty = obj["missionProperty"].asInt();
        t.step = obj["step"].asInt();
        t.missionDetail = obj["missionDetail"].asInt();
        t.level = obj["level"].asInt();
    }

    // One of the union's missions, which have a tab of their own.
    bool isUnionMission() const {
        return missionProperty >= PROPERTY_UNION_JOIN_MISSION && missionProperty <= PROPERTY_UNION_ARENA_SWEEP_MISSION;
    }
    // "7/20": the progress, never past the goal, over the goal.
    std::string progressText(int goal) const {
        return std::to_string(std::min(missionDetail, goal)) + "/" + std::to_string(goal);
    }
};

}  // namespace dugout
