// Missions: their definitions, the club's missions and their rewards, and the mission push.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class TaskService : public BaseService {
public:
    using BaseService::BaseService;

    // Mission order: finished before started, then by category, then by mission id compared as text
    // (1005 before 205). A and B are compared through the texts status(A) category(B) id(B) and
    // status(B) category(A) id(A); the greater first text puts A first.
    static bool missionBefore(const Value& a, const Value& b);

    void queryMissionDefines(Reply success = {});
    void queryTeamMissions(Reply success = {});
    void getMissionReward(const Value& missionDefineId, Reply success = {});

    void registerPushes() override;

private:
    void onMissionMsg(const Value& message);
};

}  // namespace dugout
