/*
 * Sends the fan activity requests and passes the pushed activity on through a signal. Unlike the
 * services that merge their pushes, this one hands the raw payload to whoever is connected to
 * upDateFanActivity.
 */
#include "services/FanActivityService.h"

namespace dugout {

void FanActivityService::getMyFanActivity(Reply success) {
    invoke("FanActivityService.getMyFanActivity", Value::object(), std::move(success));
}

void FanActivityService::getFanActivitys(Reply success) {
    invoke("FanActivityService.getFanActivitys", Value::object(), std::move(success));
}

void FanActivityService::startFanActivity(const Value& fanActivityId, Reply success) {
    invoke("FanActivityService.startFanActivity", Value::object({{"fanActivityId", fanActivityId}}),
           std::move(success));
}

void FanActivityService::quickFinish(Reply success) {
    invoke("FanActivityService.quickFinish", Value::object(), std::move(success));
}

void FanActivityService::resetFanActivityTimes(Reply success) {
    invoke("FanActivityService.resetFanActivityTimes", Value::object(), std::move(success));
}

// The push name starts with a small f, while the request names start with a capital one.
void FanActivityService::registerPushes() {
    onPush("fanActivityService.myFanActivityUpdated", &FanActivityService::onMyFanActivityUpdated);
}

// Stores nothing and leaves lastFinishTime as it was; a listener must take what it needs from the
// payload.
void FanActivityService::onMyFanActivityUpdated(const Value& message) {
    upDateFanActivity.emit(message["payload"]);
}

}  // namespace dugout
