/*
 * Lays out the machine screen and keeps its changing parts up to date. The gold ball count follows
 * the "update_userProp" event, the entry list is rebuilt when the draw panel reports that both
 * reels have stopped, and the countdown is rewritten on each tick of the Juggler. The draw itself
 * belongs to the panel; this view only passes it the schedule and listens for its end. Leaving
 * goes through a new reading of the game before the view closes.
 */
#include "game/modules/view/slot/SlotMachineView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/slot/BetInfoListItem.h"
#include "game/modules/view/slot/SlotMachinePanel.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/slot/SlotTrigger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"

namespace dugout {

namespace {
constexpr TextId kTitle{105510}, kGoldBalls{105511}, kListTitle{105512}, kTips{105513}, kCountdown{105514};
constexpr double kListX = 96, kListY = 134;
}  // namespace

SlotMachineView::SlotMachineView() : BaseView(UIType::SLOT_MACHINE) {
    setName("slotMachine");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("slotMainInfo");
    isDestroyAts = true;
}

void SlotMachineView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("slotMainInfoBg"), false, 1136, 640);
    UiFactory::creatTextField(this, 368, 16, 400, 52, LanguageBag::getWords(kTitle), 40, 0xFFE27A, true, "center");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 96), 14, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this] { leave(); }))
        ->setName("close");
    UiFactory::creatImage(this, Core::leftEdge(96), 26, UiFactory::texture("slotGoldBall"), false, 36, 36);
    balls_ = UiFactory::creatTextField(this, Core::leftEdge(138), 28, 220, 34, "", 24, 0xFFFFFF, true);
    balls_->setName("goldBalls");
    // Called by hand to fill the count at once, without waiting for an event; it writes to balls_,
    // so that field has to exist first.
    onProps({});

    UiFactory::creatImage(this, kListX, 90, UiFactory::texture("betInfoTitle"), false, 207, 40);
    UiFactory::creatTextField(this, kListX, 94, 207, 32, LanguageBag::getWords(kListTitle), 22, 0xFFFFFF, true,
                              "center");
    // A dark well under the rows, so that they read against the lit stand of the backdrop.
    UiFactory::creatQuad(this, kListX, kListY, 207, 335, 0.5, 0x1a0610);
    list_ = ScrollSprint::create(207, 335, false, 0, 0, -1, -1, false);
    list_->setName("entries");
    list_->setPosition(kListX, kListY);
    addChild(list_);

    panel_ = SlotMachinePanel::create();
    panel_->setName("panel");
    panel_->setPosition(340, 100);
    addChild(panel_);
    lever_ = SlotTrigger::create();
    lever_->setPosition(900, 96);
    addChild(lever_);

    UiFactory::creatTextField(this, 168, 494, 800, 32, LanguageBag::getWords(kTips), 22, 0xFFFFFF, false, "center");
    countdown_ = UiFactory::creatTextField(this, 168, 534, 800, 34, "", 24, 0x9FE6FF, true, "center");
    countdown_->setName("countdown");

    // Without a slot manager the panel keeps its placeholder texts.
    if (auto& slot = gm.slotManager) panel_->enter(slot->currentSchedule);
    refleshList();
    // Writes the countdown once now, so that the field is not blank until the first tick.
    advanceTime(0);
    Juggler::main().add(sharedFrom(this));
    // Remembers that the Juggler holds this view, so that close() takes it off just once.
    ticking_ = true;
    EventDrive::registerEvent(SlotManager::SLOT_MACHIN_VIEW_REFLESH, EventHandler(this, &SlotMachineView::onReflesh));
    EventDrive::registerEvent("update_userProp", EventHandler(this, &SlotMachineView::onProps));
}

// Rebuilds the list from nothing: the club's entries first, then empty rows up to ten. With three
// scores held, rows 0 to 2 are filled, row 3 carries the hint and rows 4 to 9 are bare. More than
// ten entries are all shown, with no padding.
void SlotMachineView::refleshList() {
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    list_->clear();
    const Value* list = gm.slotManager ? gm.slotManager->getMyBetInfoList() : nullptr;
    // Adds one row below the others. A count of 0 makes an empty place, whether it comes from the
    // list or from the padding. The hint row is itself not filled(), so the empty rows after it
    // find it and stay bare.
    auto add = [this](int home, int away, int num) {
        // The first empty place tells the player how a score comes to fill it.
        const bool first =
            num == 0 && std::none_of(rows_.begin(), rows_.end(), [](const auto& r) { return !r->filled(); });
        // The wording depends on whether a row already stands above: one line for a club with no
        // scores, another that invites more.
        auto row = first
                       ? BetInfoListItem::hint(rows_.empty() ? "还没有比分，拉下摇杆摇一个" : "拉下摇杆，摇出更多比分")
                       : BetInfoListItem::create(home, away, num);
        row->setName("entry" + std::to_string(rows_.size()));
        // The number of rows so far is the new row's index, giving 0, 34, 68 and so on, so the row
        // joins rows_ only after it is placed.
        row->setY(static_cast<double>(rows_.size()) * BetInfoListItem::kPitch);
        list_->addItem(row);
        rows_.push_back(row);
    };
    if (list)
        for (const auto& e : list->elements()) add(e["homeScore"].asInt(), e["awayScore"].asInt(), e["num"].asInt());
    while (rows_.size() < kListRows) add(0, 0, 0);
}

// Ignores the elapsed time: the time left is worked out anew from the server clock, so uneven
// ticks add up to no drift.
void SlotMachineView::advanceTime(double) {
    if (!countdown_ || !gm.slotManager) return;
    countdown_->setText(LanguageBag::getWords(
        kCountdown, {Value(DateUtil::cutDownAndTransformDate(gm.slotManager->currentSchedule["quizStartTime"].asInt64(),
                                                             Core::getServerTime()))}));
}

void SlotMachineView::onProps(const std::any&) {
    // With no item manager the count shows as 0.
    const int owned = gm.itemManager ? gm.itemManager->getUserPropNum(SlotManager::PROP_GODBALL) : 0;
    balls_->setText(LanguageBag::getWords(kGoldBalls) + std::to_string(owned));
}

// The view closes from the callback of getGameInfo(), not straight from the click. That callback
// captures nothing and looks the view manager up again, so it does not rely on this view still
// existing.
void SlotMachineView::leave() {
    if (!gm.slotManager) return;
    // A refused reading still lets the player out, back to the main screen beneath.
    gm.slotManager->getGameInfo([] {
        if (auto& vm = GameManager::getInstance().viewManager) vm->closeView(UIType::SLOT_MACHINE);
    });
}

void SlotMachineView::close() {
    // Taken off the Juggler first, so that no tick reaches a view being closed. The flag covers a
    // close before initView() has added it, and a second close.
    if (ticking_) Juggler::main().remove(this);
    ticking_ = false;
    EventDrive::removeEvent(SlotManager::SLOT_MACHIN_VIEW_REFLESH, EventHandler(this, &SlotMachineView::onReflesh));
    EventDrive::removeEvent("update_userProp", EventHandler(this, &SlotMachineView::onProps));
    // Null if the view is closed before initView() has built the panel.
    if (panel_) panel_->close();
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    BaseView::close();
}

}  // namespace dugout
