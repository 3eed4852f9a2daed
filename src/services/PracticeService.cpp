/*
 * Sends requests for practising players and for practice sessions through invoke, and emits the
 * payload of the one practice push on the upDatePractice signal. The player requests spell the
 * word prctice and the session requests practice. That spelling is part of the strings sent, so
 * correcting it would change the request.
 */
#include "services/PracticeService.h"

namespace dugout {

// There is no reply parameter here, in quickFinishPrctice or in the three batch calls, so the
// caller gets no answer through a callback.
void PracticeService::prcticeTeamPlayer(const Value& playerId, const Value& position) {
    invoke("PracticeService.prcticeTeamPlayer", Value::object({{"playerId", playerId}, {"position", position}}));
}

void PracticeService::quickFinishPrctice(const Value& playerId) {
    invoke("PracticeService.quickFinishPrctice", Value::object({{"playerId", playerId}}));
}

void PracticeService::finishPrcticeTeamPlayer(const Value& playerId, Reply callBack) {
    invoke("PracticeService.finishPrcticeTeamPlayer", Value::object({{"playerId", playerId}}), std::move(callBack));
}

// The ids pass through bracketList before they are sent, as in the other two batch calls; keep the
// three alike.
void PracticeService::batchContinuePrctice(const Value& ids) {
    invoke("PracticeService.batchContinuePrctice", Value::object({{"ids", bracketList(ids)}}));
}

void PracticeService::batchFinishPrctice(const Value& ids) {
    invoke("PracticeService.batchFinishPrctice", Value::object({{"ids", bracketList(ids)}}));
}

void PracticeService::batchQuickFinishPrctice(const Value& ids) {
    invoke("PracticeService.batchQuickFinishPrctice", Value::object({{"ids", bracketList(ids)}}));
}

void PracticeService::getMyPractice(Reply success) {
    invoke("PracticeService.getMyPractice", Value::object(), std::move(success));
}

void PracticeService::startPractice(const Value& practiceId, Reply success) {
    invoke("PracticeService.startPractice", Value::object({{"practiceId", practiceId}}), std::move(success));
}

void PracticeService::quickFinish(Reply success) {
    invoke("PracticeService.quickFinish", Value::object(), std::move(success));
}

void PracticeService::resetPracticeTimes(Reply success) {
    invoke("PracticeService.resetPracticeTimes", Value::object(), std::move(success));
}

void PracticeService::getPractices(Reply success) {
    invoke("PracticeService.getPractices", Value::object(), std::move(success));
}

void PracticeService::registerPushes() {
    // The push name starts with a lower-case p, unlike the request names above.
    onPush("practiceService.myPracticeUpdated", &PracticeService::onMyPracticeUpdated);
}

void PracticeService::onMyPracticeUpdated(const Value& message) {
    // No RecordMerge step comes first, so a connected slot gets the payload just as it was pushed.
    upDatePractice.emit(message["payload"]);
}

}  // namespace dugout
