// A time-limited activity that the server runs, found by its activity id: its texts, whether it is running,
// its date window and its configuration, kept as the JSON text that each activity screen reads for itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct OperatingActivitiesVO {
    static constexpr int STATUS_OPEN_BEFORE = 0, STATUS_OPEN_NOW = 1, STATUS_OPEN_AFTER = 2;
    static constexpr int IS_ACTIVATING_OPEN_NO = 0, IS_ACTIVATING_OPEN_YES = 1;

    static constexpr int ACTIVITY_COLLECT_PLAYERS = 1, ACTIVITY_CUMULATIVE_RECHARGE = 2, ACTIVITY_SPEND_REWARD = 3,
                         ACTIVITY_COUNTDOWN_REWARD = 4, ACTIVITY_GREEN_LEGEND_ROAD = 5, ACTIVITY_WELFARE_GIFT = 6,
                         ACTIVITY_DISCOUNT_PACKS = 7, ACTIVITY_GOLDEN_EGGS = 19, ACTIVITY_UNION_RECHARGE = 20,
                         ACTIVITY_LUCKY_BOARD = 21;

    int id = 0;
    std::string name;
    std::string description;
    std::string rewardDescription;
    int status = 0;
    int isActivating = 0;
    std::string activityConfig;
    int order = 0;
    int isClearOlddata = 0;
    int grade = 0;
    std::int64_t openStartTime = 0;
    std::int64_t openEndTime = 0;

    bool running() const { return isActivating > 0; }

    static std::shared_ptr<OperatingActivitiesVO> getData(const Value& obj);
    static void resetData(OperatingActivitiesVO& record, const Value& obj);
};

// The online-time gift: coins that can be claimed once the player has been online long enough.
struct TimeRewardVO {
    bool maxCount = false;  // every gift of the day is taken: no countdown and no button
    std::string rewardDesc;
    int beginMenites = 0;  // seconds left, although the server sends minutes
    bool canGetReward = false;
    bool activity = false;
    int fp = 0;

    static std::shared_ptr<TimeRewardVO> getdata(const Value& obj);
    static void resetData(const Value& obj, TimeRewardVO& record);
};

}  // namespace dugout
