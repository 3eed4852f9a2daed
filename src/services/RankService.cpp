/*
 * Sends one request per ranking and leaves the answer to the caller's reply, storing nothing here.
 * All but getNewRanking go out without arguments, so the request name alone selects the ranking.
 */
#include "services/RankService.h"

namespace dugout {

void RankService::getPvpWinRank(Reply success) {
    invoke("RankService.getPvpWinRank", Value::object(), std::move(success));
}

void RankService::getGradeRank(Reply success) {
    invoke("RankService.getGradeRank", Value::object(), std::move(success));
}

void RankService::getPrestigeRank(Reply success) {
    invoke("RankService.getPrestigeRank", Value::object(), std::move(success));
}

void RankService::getCapRank(Reply success) {
    invoke("RankService.getCapRank", Value::object(), std::move(success));
}

void RankService::getAppealRank(Reply success) {
    invoke("RankService.getAppealRank", Value::object(), std::move(success));
}

void RankService::getTeamPlayerRank(Reply success) {
    invoke("RankService.getTeamPlayerRank", Value::object(), std::move(success));
}

void RankService::getAchievementRank(Reply success) {
    invoke("RankService.getAchievementRank", Value::object(), std::move(success));
}

void RankService::getAchievementCountRank(Reply success) {
    invoke("RankService.getAchievementCountRank", Value::object(), std::move(success));
}

// Here type selects the ranking instead of the request name, and the request goes to
// WorldRankService. The value is passed on unchecked.
void RankService::getNewRanking(const Value& type, Reply success) {
    invoke("WorldRankService.worldRank", Value::object({{"type", type}}), std::move(success));
}

// The handler bound here is empty, so a pushed update refreshes nothing by itself; a caller
// wanting newer figures has to send a request again.
void RankService::registerPushes() {
    onPush("RankService.RankUpdated", &RankService::onRankUpdated);
}

void RankService::onRankUpdated(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

}  // namespace dugout
