// The arena: its state, refreshes and resets.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class AthleticsService : public BaseService {
public:
    using BaseService::BaseService;

    void getAthleticsInfo(Reply success = {});
    void getLastWinStreakTip(Reply success = {});
    void resetAthletics(Reply success = {});
    void resetChallengeTimes();
    void startDoubleValues(Reply success = {});
    void refreshAthletics(Reply success = {});
};

}  // namespace dugout
