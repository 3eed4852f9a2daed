/*
 * Turns calls from the score slot machine into requests to the quiz team service. Each method
 * sends one request and keeps no state: it packs the match id, where there is one, into an object
 * and moves the callbacks into the inherited invoke.
 */
#include "services/SlotService.h"

namespace dugout {

void SlotService::getGameInfo(Reply success, Reply error) {
    invoke("QuizTeamService.queryQuizGameSchduleInfo", Value::object(), std::move(success), std::move(error));
}

void SlotService::getSlotInfo(const Value& gameId, Reply success) {
    invoke("QuizTeamService.queryQuizTeamLogInfo", Value::object({{"gameId", gameId}}), std::move(success));
}

void SlotService::bet(const Value& gameId, Reply success, Reply error) {
    invoke("QuizTeamService.bet", Value::object({{"gameId", gameId}}), std::move(success), std::move(error));
}

// Unlike bet, this takes no error callback, so a caller can only say what happens on success.
void SlotService::getMyBetInfo(const Value& gameId, Reply success) {
    invoke("QuizTeamService.queryCurrQuizTeamList", Value::object({{"gameId", gameId}}), std::move(success));
}

void SlotService::getMyHistoryInfo(Reply success) {
    invoke("QuizTeamService.queryHistoryQuizTeamList", Value::object(), std::move(success));
}

void SlotService::queryQuizHistoryPoolList(Reply success) {
    invoke("QuizTeamService.queryQuizHistoryPoolList", Value::object(), std::move(success));
}

}  // namespace dugout
