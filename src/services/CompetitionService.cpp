/*
 * Sends the ladder requests, none of which carries an argument: the request name alone tells the
 * server what is wanted. Answers go straight to the caller's reply, and nothing is merged or kept
 * here.
 */
#include "services/CompetitionService.h"

namespace dugout {

// The one ladder request that also takes an error reply; the others give invoke no handler for a
// refusal.
void CompetitionService::getCompetitionInfo(Reply success, Reply error) {
    invoke("CompetitionService.getCompetitionInfo", Value::object(), std::move(success), std::move(error));
}

void CompetitionService::getCompetitionRanks(Reply success) {
    invoke("CompetitionService.getCompetitionRanks", Value::object(), std::move(success));
}

void CompetitionService::clearCoolTime(Reply success) {
    invoke("CompetitionService.clearCoolTime", Value::object(), std::move(success));
}

void CompetitionService::fillFullPkTimes(Reply success) {
    invoke("CompetitionService.fillFullPkTimes", Value::object(), std::move(success));
}

void CompetitionService::receiveReward(Reply success) {
    invoke("CompetitionService.receiveReward", Value::object(), std::move(success));
}

void CompetitionService::isReward(Reply success) {
    invoke("CompetitionService.isReward", Value::object(), std::move(success));
}

}  // namespace dugout
