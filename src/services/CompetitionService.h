// The competition ladder.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Holds no ladder state: a screen that needs the info or ranks later must keep them from its own
// reply.
class CompetitionService : public BaseService {
public:
    using BaseService::BaseService;

    // Both replies may be left out.
    void getCompetitionInfo(Reply success = {}, Reply error = {});
    void getCompetitionRanks(Reply success = {});
    void clearCoolTime(Reply success = {});
    void fillFullPkTimes(Reply success = {});
    void receiveReward(Reply success = {});
    void isReward(Reply success = {});
};

}  // namespace dugout
