/*
 * Sends the coach requests and passes coach records on for merging. getCoach and getUsedCoach wrap
 * their answers with mergedReply under the request's own name, while signing, changing, upgrading
 * and the boost hand the answer to the caller's reply and merge nothing here. The pushed coach
 * list takes a third path, through RecordMerge::raise, which gets the merge name and the event
 * name together.
 */
#include "services/CoachService.h"

#include "services/RecordMerge.h"

namespace dugout {

// The last argument of mergedReply is the place for a caller's reply; it is empty, so no caller
// hears when the answer arrives.
void CoachService::getCoach() {
    invoke("CoachService.getCoach", Value::object(), mergedReply("CoachService.getCoach", {}, {}));
}

void CoachService::getUsedCoach() {
    invoke("CoachService.getUsedCoach", Value::object(), mergedReply("CoachService.getUsedCoach", {}, {}));
}

void CoachService::sign(const Value& coachId, Reply success) {
    invoke("CoachService.sign", Value::object({{"coachId", coachId}}), std::move(success));
}

void CoachService::changeCoach(const Value& coachId, Reply success) {
    invoke("CoachService.changeCoach", Value::object({{"coachId", coachId}}), std::move(success));
}

void CoachService::upgrade(const Value& coachId, Reply success) {
    invoke("CoachService.upgrade", Value::object({{"coachId", coachId}}), std::move(success));
}

void CoachService::boostTeam(const Value& mode, Reply success) {
    invoke("CoachService.boostTeam", Value::object({{"mode", mode}}), std::move(success));
}

void CoachService::finishBoostTeam(Reply success) {
    invoke("CoachService.finishBoostTeam", Value::object(), std::move(success));
}

void CoachService::registerPushes() {
    onPush("CoachService.userCoachUpdated", &CoachService::onUserCoachUpdated);
}

void CoachService::onUserCoachUpdated(const Value& message) {
    RecordMerge::raise("CoachService.userCoachUpdated", "playerManager_update_coachList", message["payload"]);
}

}  // namespace dugout
