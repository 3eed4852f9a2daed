// The world-cup top-three quiz, and the push of its pool.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class WorldCupContestQuizService : public BaseService {
public:
    using BaseService::BaseService;

    void requestsShowGuessWorldCupInfo(Reply success = {});
    void requestsLeaveGuessWorldCup(Reply success = {});
    void requestsAddGuessWorldCupInfo(Reply success, const Value& gameId, const Value& num, const Value& firstId,
                                      const Value& secondId, const Value& thirdId);
    void requestsShowGuessWorldCupHistory(Reply success = {});
    void requestsGetGuessWorldCupAward(Reply success, const Value& id, const Value& gameId);

    void registerPushes() override;

private:
    void onWorldCupPoolChange(const Value& message);
};

}  // namespace dugout
