// Missions: their definitions, the club's missions and their rewards, and the mission push.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class TaskService : public BaseService {
public:
    using BaseService::BaseService;

    void queryMissionDefines(Reply success = {});
    void queryTeamMissions(Reply success = {});
    void getMissionReward(const Value& missionDefineId, Reply success = {});

    void registerPushes() override;

private:
    void onMissionMsg(const Value& message);
};

}  // namespace dugout
