/*
 * Fills the main face's service hooks with functions that look up the reward managers on each
 * call, so a manager that is absent gives an empty answer or no action.
 */
#include "game/modules/view/activities/RewardSeams.h"

#include "game/core/GameManager.h"
#include "game/manager/DayRewardManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/mainface/MainfaceView.h"

namespace dugout {

void RewardSeams::install() {
    auto& services = MainfaceView::services;
    // Hands out a copy of the gift's present values; the countdown goes on in the manager's
    // record, so the face must ask again to see it move.
    services.onlineGift = []() -> std::optional<OnlineGift> {
        auto& m = GameManager::getInstance().operatingActivitiesManger;
        if (!m || !m->timeGiftVo()) return std::nullopt;
        const auto& g = *m->timeGiftVo();
        return OnlineGift{g.activity, g.maxCount, g.canGetReward, g.beginMenites, g.fp};
    };
    // Goes through setTimeGiftVo, so that the old countdown stops and the new gift's own begins.
    services.replaceOnlineGift = [](const Value& countDown) {
        auto& m = GameManager::getInstance().operatingActivitiesManger;
        if (m) m->setTimeGiftVo(TimeRewardVO::getdata(countDown));
    };
    services.claimablePackages = [] {
        auto& m = GameManager::getInstance().packageCenterManager;
        return m ? static_cast<int>(m->getCanReceive().size()) : 0;
    };
    // The face's sign-in button shows the days again without changing the screen's mode.
    services.storeSignGifts = [](const Value& gifts) {
        auto& m = GameManager::getInstance().dayRewardManager;
        if (m) m->dayGifts = DayRewardManager::createSignActivity(gifts);
    };
}

}  // namespace dugout
