#include "game/modules/view/activities/OperatingActivitiesVO.h"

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

void TimeRewardVO::resetData(const Value& obj, TimeRewardVO& record) {
    record.maxCount = obj["maxCount"].asBool();
    record.rewardDesc = obj["rewardDesc"].asString();
    record.beginMenites = obj["beginMenites"].asInt() * 60;
    record.canGetReward = obj["canGetReward"].asBool();
    record.activity = obj["activity"].asBool();
    record.fp = obj["fp"].asInt();
}

}  // namespace dugout
