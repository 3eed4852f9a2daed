/*
 * Sends the mission requests, takes in the mission push and defines the order of the mission list.
 * A push goes through the registered merge first, so listeners to the list event find the records
 * already up to date.
 */
#include "services/TaskService.h"

#include "services/RecordMerge.h"

namespace dugout {

bool TaskService::missionBefore(const Value& a, const Value& b) {
    auto key = [](const Value& status, const Value& other) {
        return status["status"].asString() + other["missionCategory"].asString() + other["missionDefineId"].asString();
    };
    // Crossing category and id makes them ascend while status descends: at equal status and
    // category, 1005 is keyed with 205 and wins. Equal missions give false, as a sort needs.
    return key(a, b) > key(b, a);
}

void TaskService::queryMissionDefines(Reply success) {
    invoke("MissionService.queryMissionDefines", Value::object(), std::move(success));
}

void TaskService::queryTeamMissions(Reply success) {
    invoke("MissionService.queryTeamMissions", Value::object(), std::move(success));
}

void TaskService::getMissionReward(const Value& missionDefineId, Reply success) {
    invoke("MissionService.getMissionReward", Value::object({{"missionDefineId", missionDefineId}}),
           std::move(success));
}

void TaskService::registerPushes() {
    onPush("MissionService.missionMsg", &TaskService::onMissionMsg);
}

void TaskService::onMissionMsg(const Value& message) {
    // The merge puts the mission into the list in mission order and answers whether the list changed.
    EventPayload changed = RecordMerge::apply("MissionService.missionMsg", message["payload"]);
    // Only an answer of false keeps the event back; an empty payload still raises it.
    if (changed.has_value() && !payloadAs<bool>(changed, true)) return;
    EventDrive::doEvent("update_taskList");
}

}  // namespace dugout
