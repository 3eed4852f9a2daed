/*
 * Copies the server's activity and online-gift objects into plain records. The getters make a new
 * record and pass it to resetData, which overwrites every field, so a reused record keeps no old
 * values.
 */
#include "game/modules/view/activities/OperatingActivitiesVO.h"

#include <algorithm>
#include <limits>

namespace dugout {

std::shared_ptr<OperatingActivitiesVO> OperatingActivitiesVO::getData(const Value& obj) {
    auto record = std::make_shared<OperatingActivitiesVO>();
    resetData(*record, obj);
    return record;
}

void OperatingActivitiesVO::resetData(OperatingActivitiesVO& record, const Value& obj) {
    record.id = obj["id"].asInt();
    record.name = obj["name"].asString();
    record.status = obj["status"].asInt();
    record.isActivating = obj["isActivating"].asInt();
    record.description = obj["description"].asString();
    record.rewardDescription = obj["rewardDescription"].asString();
    record.activityConfig = obj["activityConfig"].asString();
    // The one field whose key on the wire differs from the member's name.
    record.order = obj["orderIndex"].asInt();
    record.isClearOlddata = obj["isClearOlddata"].asInt();
    record.openStartTime = obj["openStartTime"].asInt64();
    record.openEndTime = obj["openEndTime"].asInt64();
    record.grade = obj["grade"].asInt();
}

std::shared_ptr<TimeRewardVO> TimeRewardVO::getdata(const Value& obj) {
    auto record = std::make_shared<TimeRewardVO>();
    resetData(obj, *record);
    return record;
}

// Takes the object first and the record second, the reverse of the activity's resetData.
void TimeRewardVO::resetData(const Value& obj, TimeRewardVO& record) {
    record.maxCount = obj["maxCount"].asBool();
    record.rewardDesc = obj["rewardDesc"].asString();
    // Minutes on the wire, kept as seconds: a count past what the seconds can hold waits as long as they can.
    constexpr std::int64_t most = std::numeric_limits<int>::max() / 60;
    // 5 minutes become 300 seconds. The clamp comes before the multiplication, which runs in 64
    // bits, so the largest result, 35791394 * 60 = 2147483640, still fits a 32-bit int.
    record.beginMenites = static_cast<int>(std::clamp(obj["beginMenites"].asInt64(), -most, most) * 60);
    record.canGetReward = obj["canGetReward"].asBool();
    record.activity = obj["activity"].asBool();
    record.fp = obj["fp"].asInt();
}

}  // namespace dugout
