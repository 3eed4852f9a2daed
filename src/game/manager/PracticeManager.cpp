/*
 * Drives the countdown of the current practice from the timer_second event; counting_ records
 * whether onSecond is registered.
 */
#include "game/manager/PracticeManager.h"

#include "game/core/Core.h"

namespace dugout {

namespace {
constexpr std::string_view kSecond = "timer_second";
}

void PracticeManager::starTime() {
    // Testing counting_ keeps a repeated call from registering the handler twice.
    if (!myPractice || myPractice->status != MyPractice::PRACTICE_STATUS_RUNNING || counting_) return;
    counting_ = true;
    EventDrive::registerEvent(kSecond, EventHandler(this, &PracticeManager::onSecond));
}

void PracticeManager::stopTime() {
    EventDrive::removeEvent(kSecond, EventHandler(this, &PracticeManager::onSecond));
    counting_ = false;
    EventDrive::doEvent(UPDATE_PRATICE_TIME123);
}

void PracticeManager::onSecond(const EventPayload&) {
    if (myPractice && myPractice->finishTime - Core::getServerTime() <= 0) {
        EventDrive::removeEvent(kSecond, EventHandler(this, &PracticeManager::onSecond));
        counting_ = false;
    }
    // Also sent on the tick that ends the countdown, so listeners can show the finished state.
    EventDrive::doEvent(UPDATE_PRATICE_TIME123);
}

void PracticeManager::destroy() {
    EventDrive::removeEvent(kSecond, EventHandler(this, &PracticeManager::onSecond));
    counting_ = false;
    practiceList.clear();
}

}  // namespace dugout
