// One server-configured activity switch, found by its activity code: whether it is on, its date window,
// its daily window and, for a few codes, its settings; with the activity-centre record and its holder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace dugout {

// The time of day of a six-field cron text: seconds, minutes, hours, then fields nobody reads.
struct CronTime {
    int hour = 0, minute = 0, seconds = 0;

    static Result<CronTime> parse(const std::string& text);
};

struct ActivityConfig {
    static constexpr int ACTIVITY_worldcupgame = 102, ACTIVITY_matchguess = 103, ACTIVITY_guesspic = 104,
                         ACTIVITY_guessgameresult = 105, ACTIVITY_geussworldcup = 106, ACTIVITY_chongzhi = 107,
                         ACTIVITY_JUMPPK = 108, ACTIVITY_NOW_SHOOT = 109, ACTIVITY_WORLD_CUP_ANSWER = 110,
                         ACTIVITY_CROSS_SERVER_LADDER = 111, ACTIVITY_ARENA_EVENT = 128,
                         ACTIVITY_MYSTERY_SHOP_EVENT = 130, ACTIVITY_GOLDEN_EGGS_EVENT = 131, ACTIVITY_GIFT_CODE = 132;

    int id = 0;
    int openActivity = 0;
    std::string name, description, dropDescription;
    bool activating = false;
    std::int64_t openStartTime = 0, openEndTime = 0;  // the date window, ms since 1970
    std::int64_t startDataTime = 0, endDataTime = 0;  // the daily window on the day the record was built
    int limitGread = 0, iconIndex = 0;
    std::string startTime, endTime;  // the daily window's cron texts, as sent
    Value activityConfig;            // the parsed settings of the quiz, arena and mystery-shop codes; null otherwise
    int order = 0;

    // Builds a record from a server object at server time `serverNowMs`; fails on a cron text of fewer
    // than six fields or settings that are not JSON.
    static Result<ActivityConfig> getData(const Value& obj, std::int64_t serverNowMs);
    // The records of a list in order; a record that cannot be built is logged and left out.
    static std::vector<ActivityConfig> getList(const Value& list, std::int64_t serverNowMs);

    // Whether the code carries JSON settings.
    static bool hasSettings(int code) {
        return code == ACTIVITY_matchguess || code == ACTIVITY_ARENA_EVENT || code == ACTIVITY_MYSTERY_SHOP_EVENT;
    }
    bool inDailyWindow(std::int64_t serverNowMs) const {
        return serverNowMs > startDataTime && serverNowMs < endDataTime;
    }
};

// An activity-centre entry as the server describes it.
struct ActivityCenter {
    static constexpr int STATUS_WAIT = 0, STATUS_ING = 1, STATUS_END = 2;

    int id = 0;
    std::string name;
    int status = 0;
    std::string description, rewardDescription, activityConfig;
    int order = 0, position = 0;
    bool isClearOlddata = false;
    std::int64_t startTime = 0, endTime = 0, createTime = 0, updateTime = 0, displayStartTime = 0, displayEndTime = 0;
    int inCenter = 1;
    Value firstCharges;
};

// Holds the activity-centre entries.
class ActiveCenterManager : public BaseManager {
public:
    std::vector<std::shared_ptr<ActivityCenter>> activeList;

    static std::shared_ptr<ActivityCenter> createActivityCenter(const Value& obj);
};

}  // namespace dugout
