// The club's running practice and fan activity, with the surprise each may have yielded.
#pragma once

#include <cstdint>
#include <optional>

#include "game/modules/DataModules/SuppriseReward.h"
#include "platform/data/Value.h"

namespace dugout {

// One record per club, refilled in place by reset when a newer state arrives or built fresh by
// getData.
struct MyPractice {
    static inline int PRACTICE_STATUS_FREE = 0;
    static inline int PRACTICE_STATUS_RUNNING = 1;
    static constexpr int PRACTICE_FILL_FK = 200;

    int teamId = 0;
    int practiceId = 0;
    int status = 0;
    std::int64_t finishTime = 0;
    int remainTimes = 0;
    // Empty until an object carrying a surprise has been read, so test it before use.
    std::optional<SuppriseReward> suppriseReward;

    static MyPractice getData(const Value& obj) {
        // Starting from a fresh record means a surprise is present only if this very object
        // carries one; reset on an existing record can still hold an earlier one.
        MyPractice p;
        reset(p, obj);
        return p;
    }
    // A surprise is replaced only when the object carries one.
    static void reset(MyPractice& p, const Value& obj) {
        p.teamId = obj["teamId"].asInt();
        p.practiceId = obj["practiceId"].asInt();
        p.status = obj["status"].asInt();
        // Read as 64 bits, since a time in milliseconds does not fit an int.
        p.finishTime = obj["finishTime"].asInt64();
        p.remainTimes = obj["remainTimes"].asInt();
        if (obj.has("suppriseReward")) p.suppriseReward = SuppriseReward::getData(obj["suppriseReward"]);
    }
};

// Follows the same pattern as MyPractice, but has an id of its own beside the activity's id and a
// second counter, remainfillCount.
struct MyFanActivity {
    static inline int FANACTIVITY_STATUS_FREE = 0;
    static inline int FANACTIVITY_STATUS_RUNNING = 1;

    int id = 0;
    int fanActivityId = 0;
    int status = 0;
    std::int64_t finishTime = 0;
    int remainTimes = 0;
    int remainfillCount = 0;  // wire key remainFillCount
    std::optional<SuppriseReward> suppriseReward;

    static MyFanActivity getData(const Value& obj) {
        MyFanActivity f;
        reset(f, obj);
        return f;
    }
    // Every plain field is overwritten, while the surprise survives an object without one. Code
    // that has dealt with a surprise must clear it itself, or the next refresh leaves it standing.
    static void reset(MyFanActivity& f, const Value& obj) {
        f.id = obj["id"].asInt();
        f.fanActivityId = obj["fanActivityId"].asInt();
        f.status = obj["status"].asInt();
        f.finishTime = obj["finishTime"].asInt64();
        f.remainTimes = obj["remainTimes"].asInt();
        f.remainfillCount = obj["remainFillCount"].asInt();
        if (obj.has("suppriseReward")) f.suppriseReward = SuppriseReward::getData(obj["suppriseReward"]);
    }
};

}  // namespace dugout
