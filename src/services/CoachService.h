// The coaches: signing, changing, upgrading and the team boost, and the push of the coach list.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class CoachService : public BaseService {
public:
    using BaseService::BaseService;

    void getCoach();
    void getUsedCoach();
    void sign(const Value& coachId, Reply success = {});
    void changeCoach(const Value& coachId, Reply success = {});
    void upgrade(const Value& coachId, Reply success = {});
    void boostTeam(const Value& mode, Reply success = {});
    void finishBoostTeam(Reply success = {});

    void registerPushes() override;

private:
    void onUserCoachUpdated(const Value& message);
};

}  // namespace dugout
