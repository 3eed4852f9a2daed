/*
 * Sends the tower requests and hands each answer to the caller's reply; no tower state is kept or
 * merged here.
 */
#include "services/EuropeClubService.h"

namespace dugout {

void EuropeClubService::getTeamEuropeClubStat(Reply success, Reply error) {
    invoke("EuropeClubService.getTeamEuropeClubStat", Value::object(), std::move(success), std::move(error));
}

void EuropeClubService::buyTimes(Reply success) {
    invoke("EuropeClubService.buyTimes", Value::object(), std::move(success));
}

void EuropeClubService::refresh(Reply success) {
    invoke("EuropeClubService.refresh", Value::object(), std::move(success));
}

// The floor goes out under the key layer, not under the parameter's name, which repeats the
// method's.
void EuropeClubService::skipLayer(const Value& skipLayer, Reply success) {
    invoke("EuropeClubService.skipLayer", Value::object({{"layer", skipLayer}}), std::move(success));
}

}  // namespace dugout
