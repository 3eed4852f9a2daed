/*
 * Sends the arena requests, none of which carries a parameter, and passes each answer to the
 * caller's Reply without keeping it.
 */
#include "services/AthleticsService.h"

namespace dugout {

void AthleticsService::getAthleticsInfo(Reply success) {
    invoke("AthleticsService.getAthleticsInfo", Value::object(), std::move(success));
}

void AthleticsService::getLastWinStreakTip(Reply success) {
    invoke("AthleticsService.getLastWinStreakTip", Value::object(), std::move(success));
}

void AthleticsService::resetAthletics(Reply success) {
    invoke("AthleticsService.resetAthletics", Value::object(), std::move(success));
}

// Takes no Reply, so both handlers stay empty and the caller is not told when the reset is done.
// Code that depends on the result cannot wait on this call.
void AthleticsService::resetChallengeTimes() {
    invoke("AthleticsService.resetChallengeTimes", Value::object());
}

void AthleticsService::startDoubleValues(Reply success) {
    invoke("AthleticsService.startDoubleValues", Value::object(), std::move(success));
}

void AthleticsService::refreshAthletics(Reply success) {
    invoke("AthleticsService.refreshAthletics", Value::object(), std::move(success));
}

}  // namespace dugout
