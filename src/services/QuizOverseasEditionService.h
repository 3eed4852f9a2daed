// The single-match win, draw or loss quiz, and the push of its pool.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class QuizOverseasEditionService : public BaseService {
public:
    using BaseService::BaseService;

    void requestsShowCurrentGuessMatch(Reply success = {});
    void requestsLeaveGuessMatch(Reply success = {});
    void requestsAddGuessAbroadInfo(Reply success, const Value& gameId, const Value& num, const Value& guesData);
    void requestsShowGuessAbroadHistory(Reply success = {});
    void requestsGetGuessAbroadAward(Reply success, const Value& id);

    void registerPushes() override;

private:
    void onMatchGuessPoolChange(const Value& message);
};

}  // namespace dugout
