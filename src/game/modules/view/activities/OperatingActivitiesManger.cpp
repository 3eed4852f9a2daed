/*
 * Keeps the activities of the login and runs the online gift's countdown on the timer's second
 * event. Setting a gift ends the old subscription and starts a new one only if there is something
 * to count; each tick then changes the gift record itself, which others read through timeGiftVo.
 */
#include "game/modules/view/activities/OperatingActivitiesManger.h"

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "platform/data/Json.h"

namespace dugout {

void OperatingActivitiesManger::receiveActivitys(const Value& list) {
    for (const auto& obj : list.elements()) activitys.push_back(OperatingActivitiesVO::getData(obj));
}

// The first match in order of arrival wins; an unknown id gives null, which callers have to check.
std::shared_ptr<OperatingActivitiesVO> OperatingActivitiesManger::getOperatingActivitiesVOByID(int id) const {
    for (const auto& a : activitys) {
        if (a->id == id) return a;
    }
    return nullptr;
}

// One complete group is enough: 3 of 5 owned in the first and 4 of 4 in the second answers true.
bool OperatingActivitiesManger::isFinsh() const {
    auto activity = getOperatingActivitiesVOByID(OperatingActivitiesVO::ACTIVITY_COLLECT_PLAYERS);
    if (!activity || !gm.playerManager) return false;
    auto config = json::parse(activity->activityConfig);
    if (!config) return false;
    for (const auto& group : config.value["activityCenterSearchPlayersConfigEnty"].elements()) {
        const auto& ids = group["playerIds"].elements();
        std::size_t owned = 0;
        for (const auto& id : ids) {
            if (gm.playerManager->getTeamPlayerByPlayerId(id.asInt())) ++owned;
        }
        if (owned == ids.size()) return true;
    }
    return false;
}

void OperatingActivitiesManger::setTimeGiftVo(std::shared_ptr<TimeRewardVO> gift) {
    stopCountdown();
    timeGiftVo_ = std::move(gift);
    // The gift is already stored here, so it can be read even when no countdown runs for it.
    if (!timeGiftVo_ || timeGiftVo_->maxCount || !timeGiftVo_->activity) return;
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &OperatingActivitiesManger::onSecond));
}

void OperatingActivitiesManger::onSecond(const EventPayload&) {
    if (!timeGiftVo_) return stopCountdown();
    // A gift with 2 seconds left drops to 1, then to 0 and becomes claimable. One that starts at 0
    // does so on its first tick, and the reset below keeps the count from going negative.
    if (--timeGiftVo_->beginMenites <= 0) {
        timeGiftVo_->beginMenites = 0;
        timeGiftVo_->canGetReward = true;
        stopCountdown();
    }
}

void OperatingActivitiesManger::stopCountdown() {
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &OperatingActivitiesManger::onSecond));
}

void OperatingActivitiesManger::destroy() {
    activitys.clear();
}

}  // namespace dugout
