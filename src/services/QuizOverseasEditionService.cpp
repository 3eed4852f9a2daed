/*
 * Sends the quiz requests under MatchGuessService names rather than the class's own, and forwards
 * the payload of the one pool push to the event bus. Answers go to the caller's reply and nothing
 * is stored here.
 */
#include "services/QuizOverseasEditionService.h"

#include "game/events/EventDrive.h"

namespace dugout {

void QuizOverseasEditionService::requestsShowCurrentGuessMatch(Reply success) {
    invoke("MatchGuessService.showCurrentGuessMatch", Value::object(), std::move(success));
}

void QuizOverseasEditionService::requestsLeaveGuessMatch(Reply success) {
    invoke("MatchGuessService.leaveGuessMatch", Value::object(), std::move(success));
}

// The guess goes out under the key result, not guesData. The reply stands first without a default,
// so pass {} to ignore the answer.
void QuizOverseasEditionService::requestsAddGuessAbroadInfo(Reply success, const Value& gameId, const Value& num,
                                                            const Value& guesData) {
    invoke("MatchGuessService.addGuessAbroadInfo",
           Value::object({{"gameId", gameId}, {"num", num}, {"result", guesData}}), std::move(success));
}

void QuizOverseasEditionService::requestsShowGuessAbroadHistory(Reply success) {
    invoke("MatchGuessService.showGuessAbroadHistory", Value::object(), std::move(success));
}

void QuizOverseasEditionService::requestsGetGuessAbroadAward(Reply success, const Value& id) {
    invoke("MatchGuessService.getGuessAbroadAward", Value::object({{"id", id}}), std::move(success));
}

void QuizOverseasEditionService::registerPushes() {
    onPush("MatchGuessService.matchGuessPoolChange", &QuizOverseasEditionService::onMatchGuessPoolChange);
}

void QuizOverseasEditionService::onMatchGuessPoolChange(const Value& message) {
    // No RecordMerge step is involved. The event name ends in CHANG, and a listener must use that
    // same spelling to hear it.
    EventDrive::doEvent("MATCH_GUESS_POOL_CHANG", message["payload"]);
}

}  // namespace dugout
