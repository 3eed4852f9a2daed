/*
 * Sends the quiz requests under MatchGuessService names and relays one push from the same service
 * to the event bus. Requests answer through the caller's reply, whereas a pool change arrives
 * unasked and goes out through EventDrive, so listeners need no pointer to this service. The relay
 * works only once registerPushes has run.
 */
#include "services/WorldCupContestQuizService.h"

#include "game/events/EventDrive.h"

namespace dugout {

void WorldCupContestQuizService::requestsShowGuessWorldCupInfo(Reply success) {
    invoke("MatchGuessService.showGuessWorldCupInfo", Value::object(), std::move(success));
}

void WorldCupContestQuizService::requestsLeaveGuessWorldCup(Reply success) {
    invoke("MatchGuessService.leaveGuessWorldCup", Value::object(), std::move(success));
}

// The reply comes first and has no default, so callers must always pass one. The three ids travel
// under separate keys, so their order matters.
void WorldCupContestQuizService::requestsAddGuessWorldCupInfo(Reply success, const Value& gameId, const Value& num,
                                                              const Value& firstId, const Value& secondId,
                                                              const Value& thirdId) {
    invoke("MatchGuessService.addGuessWorldCupInfo",
           Value::object(
               {{"gameId", gameId}, {"num", num}, {"firstId", firstId}, {"secondId", secondId}, {"thirdId", thirdId}}),
           std::move(success));
}

void WorldCupContestQuizService::requestsShowGuessWorldCupHistory(Reply success) {
    invoke("MatchGuessService.showGuessWorldCupHistory", Value::object(), std::move(success));
}

void WorldCupContestQuizService::requestsGetGuessWorldCupAward(Reply success, const Value& id, const Value& gameId) {
    invoke("MatchGuessService.getGuessWorldCupAward", Value::object({{"id", id}, {"gameId", gameId}}),
           std::move(success));
}

void WorldCupContestQuizService::registerPushes() {
    onPush("MatchGuessService.worldCupPoolChange", &WorldCupContestQuizService::onWorldCupPoolChange);
}

// Listeners receive only the payload part of the message, not the whole of it.
void WorldCupContestQuizService::onWorldCupPoolChange(const Value& message) {
    EventDrive::doEvent(MATCH_GUESS_POOL, message["payload"]);
}

}  // namespace dugout
