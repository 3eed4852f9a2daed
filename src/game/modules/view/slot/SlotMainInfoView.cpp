/*
 * Draws the feature's main screen and refreshes it while it is open. initView() fills it from what
 * the slot manager already holds; after that advanceTime() rewrites the countdown on each tick
 * and, after a set number of ticks, asks the manager for new information. The
 * TEAM_LOG_INFO_CHANGED event brings the pool, log and game up to date through onLogInfo().
 * Shortly after opening, a last result held by the manager is shown in a view of its own.
 */
#include "game/modules/view/slot/SlotMainInfoView.h"

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/slot/BetInfoGroup.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/slot/SlotVSBgBtn.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"

namespace dugout {

namespace {
constexpr TextId kTitle{105510}, kGoldBalls{105511}, kLogTitle{105530}, kCountdown{105514};
constexpr double kLeftX = 96, kRightX = 560;
constexpr double kResultDelay = 0.1;
}  // namespace

SlotMainInfoView::SlotMainInfoView() : BaseView(UIType::SLOT_MAIN_INFO) {
    setName("slotMain");
    addAtlas("slotMainInfo");
    isDestroyAts = true;
}

// Turns intervalTime into a number of frames, since advanceTime() counts calls. An interval of 10
// at 60 frames a second gives 600. With no app, or a rate of 0 or less, it reckons with 30, so the
// count does not fall to 0 for want of a rate.
int SlotMainInfoView::framesPerInterval() const {
    const int fps = gm.word ? gm.word->app().frameRate() : 30;
    return intervalTime * (fps > 0 ? fps : 30);
}

void SlotMainInfoView::initView() {
    auto& slot = gm.slotManager;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("slotMainInfoBg"), false, 1136, 640);
    UiFactory::creatTextField(this, 368, 16, 400, 52, LanguageBag::getWords(kTitle), 40, 0xFFE27A, true, "center");
    UiFactory::creatButton(
        this, Core::rightEdge(1136 - 96), 14, UiFactory::texture("closeBtn"),
        ButtonL::Click::bind(this,
                             [this] {
                                 // Back where the player came from.
                                 closeBtnHandler(gm.slotManager ? gm.slotManager->backViewId : UIType::ACTIVITY_CENTER);
                             }))
        ->setName("close");
    UiFactory::creatImage(this, Core::leftEdge(96), 26, UiFactory::texture("slotGoldBall"), false, 36, 36);
    balls_ = UiFactory::creatTextField(this, Core::leftEdge(138), 28, 220, 34, "", 24, 0xFFFFFF, true);
    balls_->setName("goldBalls");
    onProps({});

    UiFactory::creatImage(this, kLeftX, 84, UiFactory::texture("slotJackpot"), false, 420, 150);
    pool_ = std::make_shared<TextfieldWithAnimation>(300, 60, "0", "SimHei", 44, 0xFFE27A, true);
    pool_->setWordSpacing(" ");
    pool_->setCommonColor(0xFFE27A);
    pool_->setHAlign(HAlign::Center);
    pool_->setPosition(kLeftX + 16, 156);
    pool_->setName("pool");
    addChild(pool_);

    UiFactory::creatImage(this, kLeftX, 250, UiFactory::texture("betInfoTitle"), false, 420, 40);
    UiFactory::creatTextField(this, kLeftX, 254, 420, 32, LanguageBag::getWords(kLogTitle), 22, 0xFFFFFF, true,
                              "center");
    log_ = BetInfoGroup::create();
    log_->setName("log");
    log_->setPosition(kLeftX, 296);
    addChild(log_);

    game_ = SlotVSBgBtn::create();
    game_->setName("game");
    game_->setPosition(kRightX, 84);
    addChild(game_);
    // The click handler below tells the buttons apart by their place in this table, so a new order
    // here needs the same order there.
    const struct {
        const char* texture;
        const char* name;
    } buttons[] = {{"worldHistoryRanklistBtn", "poolHistory"},
                   {"myGuessingBtn", "myHistory"},
                   {"activityDescriptionBtn", "rules"}};
    for (int i = 0; i < 3; ++i) {
        auto click = ButtonL::Click::bind(this, [this, i] {
            if (i == 0) openHistory(SlotManager::SLOT_WORLD_HISTORY);
            if (i == 1) openHistory(SlotManager::SLOT_MY_HISTORY_INFO);
            if (i == 2 && gm.viewManager) gm.viewManager->openView(UIType::SLOT_SPC_PANEL, false);
        });
        // The buttons stand 164 apart, at x 560, 724 and 888.
        UiFactory::creatButton(this, kRightX + i * 164, 402, UiFactory::texture(buttons[i].texture), click)
            ->setName(buttons[i].name);
    }
    countdown_ = UiFactory::creatTextField(this, kRightX, 480, 480, 36, "", 24, 0x9FE6FF, true, "center");
    countdown_->setName("countdown");

    // Shows the values already held, so that the screen does not wait for the next reading.
    // Without a manager the pool stays at its starting "0".
    if (slot) {
        pool_->setValue(slot->teamLogInfo["totalPool"].asInt());
        log_->update(slot->teamLogInfo["quizTeamLogList"]);
        game_->enter(slot->currentSchedule);
    }
    EventDrive::registerEvent(SlotManager::TEAM_LOG_INFO_CHANGED, EventHandler(this, &SlotMainInfoView::onLogInfo));
    EventDrive::registerEvent("update_userProp", EventHandler(this, &SlotMainInfoView::onProps));
    // Starts with a full interval, so the first request from advanceTime() does not follow
    // straight upon opening.
    counter_ = framesPerInterval();
    writeCountdown();
    Juggler::main().add(sharedFrom(this));
    ticking_ = true;
    // The delay lets initView() finish before another view is opened on top of this one.
    Juggler::main().delayCall(Callback<>(this, &SlotMainInfoView::showLastResult), kResultDelay);
}

void SlotMainInfoView::writeCountdown() {
    auto& slot = gm.slotManager;
    // Without a manager there is no schedule to count down to, and the text stays as it is.
    if (!slot || !countdown_) return;
    countdown_->setText(LanguageBag::getWords(
        kCountdown, {Value(DateUtil::cutDownAndTransformDate(slot->currentSchedule["quizStartTime"].asInt64(),
                                                             Core::getServerTime()))}));
}

void SlotMainInfoView::advanceTime(double) {
    auto& slot = gm.slotManager;
    // The flag turns away a tick that comes once close() has run.
    if (!slot || !ticking_) return;
    writeCountdown();
    // The tick that finds 0 sends the request and starts a new count. From 2, two ticks count down
    // to 0 and the third asks.
    if (counter_ == 0) {
        slot->getSlotMainInfo();
        counter_ = framesPerInterval();
    } else {
        --counter_;
    }
}

// The pool and the log come from the event's payload, but the game comes from the manager's
// currentSchedule, so the manager has to hold the new schedule before it sends the event.
void SlotMainInfoView::onLogInfo(const std::any& info) {
    const Value logInfo = payloadAs<Value>(info);
    pool_->setValue(logInfo["totalPool"].asInt());
    log_->update(logInfo["quizTeamLogList"]);
    if (gm.slotManager) game_->enter(gm.slotManager->currentSchedule);
}

void SlotMainInfoView::onProps(const std::any&) {
    const int owned = gm.itemManager ? gm.itemManager->getUserPropNum(SlotManager::PROP_GODBALL) : 0;
    balls_->setText(LanguageBag::getWords(kGoldBalls) + std::to_string(owned));
}

void SlotMainInfoView::showLastResult() {
    // Looked up when the delay has passed, not at opening, so a result that arrives in between is
    // shown too. Anything but an object means there is no result to show.
    if (gm.slotManager && gm.slotManager->quizLastResult.isObject() && gm.viewManager)
        gm.viewManager->openView(UIType::SLOT_RESULT, false);
}

// The view is opened first, because the history view registers for tabEvent in its own initView()
// and could not hear an event sent earlier. The event then makes it choose the matching tab and
// ask for that list.
void SlotMainInfoView::openHistory(const char* tabEvent) {
    if (!gm.viewManager) return;
    gm.viewManager->openView(UIType::SLOT_RESULTINFO, false);
    EventDrive::doEvent(tabEvent);
}

void SlotMainInfoView::close() {
    // Undoes what initView() set up: the place on the Juggler and both event registrations.
    // Clearing the flag keeps a second close from removing the view again.
    if (ticking_) Juggler::main().remove(this);
    ticking_ = false;
    EventDrive::removeEvent(SlotManager::TEAM_LOG_INFO_CHANGED, EventHandler(this, &SlotMainInfoView::onLogInfo));
    EventDrive::removeEvent("update_userProp", EventHandler(this, &SlotMainInfoView::onProps));
    // Null if the screen is closed before initView() has built it.
    if (game_) game_->close();
    BaseView::close();
}

}  // namespace dugout
