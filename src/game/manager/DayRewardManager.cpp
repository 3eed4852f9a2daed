/*
 * Decides whether the sign-in screen is due, fetches its gifts and works out how each day is
 * drawn. showDayReward sends the request, and the screen opens only from the reply, after the
 * gifts and the flag are stored; a failed request leads to the main face instead. The day states
 * rest on a bit mask of the signed days.
 */
#include "game/manager/DayRewardManager.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"

namespace dugout {

bool DayRewardManager::isDue(const DataModules::Team& team) {
    return team.grade >= kSignGrade && team.signStatus != team.signAwardStatus;
}

bool DayRewardManager::showDayReward() {
    if (!gm.playerManager || !isDue(*gm.playerManager->team)) return false;
    if (NetManager::serviceManager) {
        // The same request as the proxy's, with an error path of its own so that the start-up never
        // stops on a screen that will not come.
        NetManager::serviceManager->invoke("TeamService.getLoginGift", Value::object(),
                                           ServiceManager::Reply(this, &DayRewardManager::onLoginGift),
                                           ServiceManager::Reply(this, &DayRewardManager::onLoginGiftError));
    }
    return true;
}

std::vector<DayRewardVo> DayRewardManager::createSignActivity(const Value& gifts) {
    std::vector<DayRewardVo> days;
    for (const auto& g : gifts.elements()) days.push_back(DayRewardVo::fromGift(g));
    return days;
}

int DayRewardManager::dayMask(int day) {
    return day >= 1 && day <= 7 ? (1 << day) - 1 : 0;
}

DayRewardManager::DayState DayRewardManager::dayState(int day, int signStatus, bool finshFlag) {
    const int mask = dayMask(day);
    if (mask == 0) return DayState::Ahead;
    // Day 3 has the mask 7: a status of 15 makes it done, 3 leaves it ahead, and exactly 7 makes
    // it today's gift unless finshFlag is set.
    if (signStatus > mask) return DayState::Done;
    if (signStatus == mask) return finshFlag ? DayState::Done : DayState::Today;
    return DayState::Ahead;
}

void DayRewardManager::onLoginGift(const Value& message) {
    dayGifts = createSignActivity(message["rsp"]["gifts"]);
    // Cleared before the view opens, so that dayState shows the current day as today's rather than
    // as done.
    finshFlag = false;
    if (gm.viewManager) gm.viewManager->openView(UIType::DAY_SIGN);
}

void DayRewardManager::onLoginGiftError(const Value& message) {
    NetManager::globalExceptionHandler(message);
    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
}

}  // namespace dugout
