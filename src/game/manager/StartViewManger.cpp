/*
 * Tests the pop-ups in a fixed order, shows the first that applies and returns. No position in the
 * chain is kept: each run starts from the top, so a link is passed only once its own condition has
 * become false. The one wait handled here is for the gains fly-in, whose end is heard on the bus
 * and runs the chain again.
 */
#include "game/manager/StartViewManger.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/appointmentAward/AppointmentAward.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/weekPack/WeekPackView.h"

namespace dugout {

namespace {
constexpr int kWeekPackGrade = 6;  // the week pack from this grade on
constexpr int kAwayGrade = 6;      // the away summary and the friend notice above it
}  // namespace

void StartViewManger::noteNewCard(const std::shared_ptr<DataModules::TeamPlayer>& card) {
    if (!card || card->quality() < Player::QUALITY_JX) return;
    // Only a strictly higher cap replaces the waiting card: after 80 and 75 the first still waits,
    // and another 80 does not displace it.
    if (!theNewBestCard || card->cap > theNewBestCard->cap) theNewBestCard = card;
}

void StartViewManger::open() {
    auto& players = gm.playerManager;
    auto& views = gm.viewManager;
    if (!players || !players->team || !views) return;
    const auto& team = *players->team;
    // One pop-up at a time: while the gains of the last one still show, the next waits for them to go.
    if (gm.flyManager && gm.flyManager->isUp()) {
        // The flag keeps repeated calls during one fly-in from registering the handler again.
        if (!waitingForGains_) {
            waitingForGains_ = true;
            EventDrive::registerEvent(FlyManager::FLY_FINSH, EventHandler(this, &StartViewManger::onGainsShown));
        }
        return;
    }

    if (team.isOldPlayer == 1) {
        AppointmentAward::show();
        return;
    }
    if (auto& packs = gm.packageCenterManager) {
        // The result is stored on the package manager on each pass, also when the grade or
        // openFlag then keeps the view closed.
        packs->weeekPack = PackageCenter::isHaveNumDayPack(team, *players->teamStat, Core::getServerTime());
        if (packs->weeekPack && team.grade >= kWeekPackGrade && WeekPackView::openFlag) {
            views->openView(UIType::WEEK_PACK_CENTER, false);
            return;
        }
    }
    const auto& tip = players->gameTip;
    const bool guiding = gm.guideManager && gm.guideManager->isStartGuide;
    // The grade bound is exclusive here but inclusive for the week pack: a club of grade 6 can get
    // the pack, while this summary starts at 7.
    if (!guiding && (tip.assistFp > 0 || tip.loseFp > 0 || tip.athleticsIntegral > 0) && team.grade > kAwayGrade) {
        views->openView(UIType::ASSIST_VIEW, false);
        return;
    }
    if (theNewBestCard) {
        // The card is taken out before it is shown, so the run that follows the dismissal does not
        // offer it a second time.
        auto card = std::move(theNewBestCard);
        theNewBestCard.reset();
        ShareNbCard::show(card);
        return;
    }
    // The friend notice is no link of the chain: it neither waits nor comes back here.
    if (team.grade > kAwayGrade && gm.friendManager) gm.friendManager->showBeyondFriend();
    if (views->isOpenView(UIType::MAIN_FACE) && gm.guideManager) gm.guideManager->updateGuide(UIType::MAIN_FACE);
}

void StartViewManger::onGainsShown(const EventPayload&) {
    // Handler and flag are cleared before open runs, because open may find another fly-in up and
    // register afresh; clearing afterwards would remove that new registration.
    EventDrive::removeEvent(FlyManager::FLY_FINSH, EventHandler(this, &StartViewManger::onGainsShown));
    waitingForGains_ = false;
    open();
}

void StartViewManger::destroy() {
    if (waitingForGains_) {
        EventDrive::removeEvent(FlyManager::FLY_FINSH, EventHandler(this, &StartViewManger::onGainsShown));
        waitingForGains_ = false;
    }
    theNewBestCard.reset();
    WeekPackView::openFlag = true;
}

}  // namespace dugout
