// The seven-match lottery quiz.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Keeps no guesses or match list; each answer belongs to the reply of its request.
class FootballLotteryQuizService : public BaseService {
public:
    using BaseService::BaseService;

    void requestsFootballLotteryQuizInfo(Reply success = {});
    // The reply comes first and has no default, so a caller without one must pass {} before the
    // id.
    void requestsFootballGuessinfo(Reply success, const Value& gameId);
    void requestsSubmitQuizData(Reply success, const Value& gameId, const Value& propNum, const Value& guesData);
    void requestsContestAward(Reply success, const Value& gameId);
    void lotteryExchange(Reply success, const Value& id);
};

}  // namespace dugout
