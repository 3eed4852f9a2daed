/*
 * Runs one draw from the pull of the lever to the standstill of both reels. onTrigger() starts the
 * reels and sends the bet; onDrawn() hands them the score, and each reel's SLOT_STOP lowers
 * turning_ through stoped(). When that count reaches 0, the panel sends the event on which the
 * entry list is redrawn. A refused bet goes through onRefused() instead, which puts reels and
 * count back by hand. While turning_ is above 0, further pulls are ignored.
 */
#include "game/modules/view/slot/SlotMachinePanel.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/slot/Slot.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/DateUtil.h"
#include "services/SlotService.h"

namespace dugout {

namespace {
constexpr TextId kSoon{105500}, kPending{105501}, kNoGoldBall{50010103}, kOk{100451}, kCancel{100355};
}

std::shared_ptr<SlotMachinePanel> SlotMachinePanel::create() {
    auto panel = std::make_shared<SlotMachinePanel>();
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("slotPanelBg"), false, kW, kH);
    // Both crests keep 50 from their edge: the right one starts at 520 - 146 = 374 and ends at
    // 470.
    auto logo = [p](double x) {
        auto img = ImageL::getInstance();
        img->setShownSize(96, 96);
        img->setPosition(x, 24);
        p->addChild(img);
        return img;
    };
    panel->homeLogo_ = logo(50);
    panel->awayLogo_ = logo(kW - 146);
    // Stands in for both names until enter() is given a schedule.
    const std::string pending = LanguageBag::getWords(kPending);
    panel->homeName_ = UiFactory::creatTextField(p, 10, 124, 176, 30, pending, 22, 0xFFFFFF, true, "center");
    panel->awayName_ = UiFactory::creatTextField(p, kW - 186, 124, 176, 30, pending, 22, 0xFFFFFF, true, "center");
    panel->homeName_->setAutoScale(true);
    panel->awayName_->setAutoScale(true);
    panel->time_ = UiFactory::creatTextField(p, (kW - 180) / 2, 54, 180, 30, LanguageBag::getWords(kSoon), 20, 0xFFD34D,
                                             true, "center");
    panel->time_->setName("beginTime");
    panel->home_ = Slot::create();
    panel->home_->setName("homeReel");
    panel->home_->setPosition(50, 190);
    p->addChild(panel->home_);
    panel->away_ = Slot::create();
    panel->away_->setName("awayReel");
    panel->away_->setPosition(kW - 50 - Slot::kW, 190);
    p->addChild(panel->away_);
    UiFactory::creatImage(p, (kW - 90) / 2, 204, UiFactory::texture("slotVS"), false, 90, 72);
    EventDrive::registerEvent(SlotManager::SLOT_TRIGGERED, EventHandler(panel, &SlotMachinePanel::onTriggered));
    EventDrive::registerEvent(Slot::SLOT_STOP, EventHandler(panel, &SlotMachinePanel::onReelStop));
    return panel;
}

void SlotMachinePanel::enter(const Value& schedule) {
    // Without a schedule object the placeholder names and time from create() stay in place.
    if (!schedule.isObject()) return;
    homeLogo_->updateTextureByUrl(Config::getLoadResourceUrl("t_" + schedule["homeTeamId"].asString()));
    awayLogo_->updateTextureByUrl(Config::getLoadResourceUrl("t_" + schedule["awayTeamId"].asString()));
    homeName_->setText(schedule["homeTeamName"].asString());
    awayName_->setText(schedule["awayTeamName"].asString());
    time_->setText(DateUtil::transformDateToMDHM(SlotManager::startMs(schedule)));
}

void SlotMachinePanel::onTrigger() {
    if (turning_ > 0) return;
    auto& gm = GameManager::getInstance();
    // A missing item manager counts as no gold ball, so the pull ends in the alert.
    const int owned = gm.itemManager ? gm.itemManager->getUserPropNum(SlotManager::PROP_GODBALL) : 0;
    if (owned <= 0) {
        // The callback captures nothing and looks the store manager up when it runs, so it does
        // not depend on this panel still being there.
        Alert::show(LanguageBag::getWords(kNoGoldBall), Callback<>::unowned([] {
                        if (auto& store = GameManager::getInstance().storeManager)
                            store->buyPropById(SlotManager::PROP_GODBALL);
                    }),
                    LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
        return;
    }
    // Tested before anything turns: with no service or no game to bet on, no reply would ever stop
    // the reels.
    if (!NetManager::slotSrrvice || !gm.slotManager) return;
    // One count for each reel. Count and reels are set going before the bet is sent, because
    // start() clears the mark that a score is known and would lose one that came earlier.
    turning_ = 2;
    home_->start();
    away_->start();
    NetManager::slotSrrvice->bet(Value(gm.slotManager->currentGameId),
                                 ServiceManager::Reply(this, &SlotMachinePanel::onDrawn),
                                 ServiceManager::Reply(this, &SlotMachinePanel::onRefused));
}

void SlotMachinePanel::onDrawn(const Value& reply) {
    const Value& drawn = reply["rsp"]["quizTeam"];
    stopTo(drawn["homeScore"].asInt(), drawn["awayScore"].asInt());
    // The entries are updated as soon as the draw is known, while the redraw event waits in
    // stoped() for the reels.
    if (auto& slot = GameManager::getInstance().slotManager) slot->refleshBetInfo(drawn);
}

void SlotMachinePanel::onRefused(const Value& message) {
    // No score will come: the reels rest and the lever may be pulled again.
    NetManager::globalExceptionHandler(message);
    // rest() sends no SLOT_STOP, so turning_ would stay at 2 and block later pulls if it were not
    // cleared here.
    home_->rest();
    away_->rest();
    turning_ = 0;
}

void SlotMachinePanel::stopTo(int homeScore, int awayScore) {
    home_->stopTo(homeScore);
    away_->stopTo(awayScore);
}

void SlotMachinePanel::stoped() {
    // A stop outside a draw is ignored, which keeps the count from going below 0.
    if (turning_ <= 0) return;
    // SLOT_STOP does not say which reel stopped, so the stops are counted: the first takes 2 to 1,
    // the second takes 1 to 0 and sends the event.
    if (--turning_ == 0) EventDrive::doEvent(SlotManager::SLOT_MACHIN_VIEW_REFLESH);
}

void SlotMachinePanel::close() {
    homeLogo_->clear();
    awayLogo_->clear();
}

void SlotMachinePanel::onDispose() {
    // EventDrive is shared by the whole game, so the registrations made in create() are taken back
    // before the base class disposes the sprite.
    EventDrive::removeEvent(SlotManager::SLOT_TRIGGERED, EventHandler(this, &SlotMachinePanel::onTriggered));
    EventDrive::removeEvent(Slot::SLOT_STOP, EventHandler(this, &SlotMachinePanel::onReelStop));
    Sprite::onDispose();
}

}  // namespace dugout
