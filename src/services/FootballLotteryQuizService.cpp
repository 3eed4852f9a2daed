/*
 * Sends the quiz requests under the MatchGuessService name, whose method names differ from the
 * ones here: requestsSubmitQuizData, for one, goes out as addMyGuess. To follow a call to the
 * server, use the string and not the method name.
 */
#include "services/FootballLotteryQuizService.h"

namespace dugout {

void FootballLotteryQuizService::requestsFootballLotteryQuizInfo(Reply success) {
    invoke("MatchGuessService.showGuessMatchList", Value::object(), std::move(success));
}

void FootballLotteryQuizService::requestsFootballGuessinfo(Reply success, const Value& gameId) {
    invoke("MatchGuessService.showGuessOptions", Value::object({{"gameId", gameId}}), std::move(success));
}

// The key guesData is spelled as the parameter is, with one s at the end of gues; a corrected
// spelling would be a different key.
void FootballLotteryQuizService::requestsSubmitQuizData(Reply success, const Value& gameId, const Value& propNum,
                                                        const Value& guesData) {
    invoke("MatchGuessService.addMyGuess",
           Value::object({{"gameId", gameId}, {"propNum", propNum}, {"guesData", guesData}}), std::move(success));
}

void FootballLotteryQuizService::requestsContestAward(Reply success, const Value& gameId) {
    invoke("MatchGuessService.getGuessAward", Value::object({{"gameId", gameId}}), std::move(success));
}

// id is not a gameId here, and it travels under its own key.
void FootballLotteryQuizService::lotteryExchange(Reply success, const Value& id) {
    invoke("MatchGuessService.exchangePoint", Value::object({{"id", id}}), std::move(success));
}

}  // namespace dugout
