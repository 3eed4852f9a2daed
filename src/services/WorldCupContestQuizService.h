// The world-cup top-three quiz, and the push of its pool.
#pragma once

#include <string_view>

#include "services/BaseService.h"

namespace dugout {

class WorldCupContestQuizService : public BaseService {
public:
    using BaseService::BaseService;

    // The bus event the pool push is relayed as.
    static constexpr std::string_view MATCH_GUESS_POOL = "MATCHGUESSPOOL";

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
