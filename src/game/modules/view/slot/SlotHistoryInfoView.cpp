/*
 * Shows two histories in one three-column list, with tab_ deciding which. select() restyles the
 * tabs, sets the column headings and asks the slot service for that tab's list; onList() then
 * replaces the rows with those of the reply. A tab is chosen by a click on its button or by one of
 * two events that another screen can send. initView() chooses none itself, so the headings stay
 * blank until select() runs.
 */
#include "game/modules/view/slot/SlotHistoryInfoView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "services/SlotService.h"

namespace dugout {

namespace {
constexpr TextId kPoolTab{105450}, kMineTab{105451}, kScore{105452}, kEntries{105453}, kState{105454}, kGame{105455},
    kPool{105401}, kWon{105402}, kLost{105403};
// Shared by the rows and the headings, so both line up. The last column ends at 640 + 150 = 790,
// inside the row's width of 800.
constexpr double kColumnX[3] = {20, 470, 640};
constexpr double kColumnW[3] = {430, 150, 150};
// Any other state is shown as lost.
constexpr int kWonState = 1;

// Joins the two scores as text, such as "2:1", for the rows of both tabs.
std::string score(const Value& e) {
    return e["homeScore"].asString() + ":" + e["awayScore"].asString();
}
}  // namespace

std::shared_ptr<HistoryItem> HistoryItem::create(const std::string& a, const std::string& b, const std::string& c) {
    auto row = std::make_shared<HistoryItem>();
    UiFactory::creatImage(row.get(), 0, 0, UiFactory::texture("historyRowBg"), false, kW, kH);
    const std::string* texts[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        row->cells_[i] = UiFactory::creatTextField(row.get(), kColumnX[i], 8, kColumnW[i], 30, *texts[i], 22, 0xFFFFFF,
                                                   i == 0, "center");
        // A long pair of club names shrinks to its column.
        row->cells_[i]->setAutoScale(true);
    }
    return row;
}

// An index outside 0 to 2 gives an empty string instead of reading past cells_.
std::string HistoryItem::column(int i) const {
    return i >= 0 && i < 3 ? cells_[i]->text() : std::string();
}

// Gives exactly three cells, as poolRow() does, because onList() reads indices 0 to 2 without a
// size check.
std::vector<std::string> SlotHistoryInfoView::myRow(const Value& e) {
    return {score(e), e["num"].asString(), LanguageBag::getWords(e["state"].asInt() == kWonState ? kWon : kLost)};
}

// The first cell holds the whole game, such as "A 2:1 B"; the number of entries and the pool
// follow.
std::vector<std::string> SlotHistoryInfoView::poolRow(const Value& e) {
    return {e["homeTeamName"].asString() + " " + score(e) + " " + e["awayTeamName"].asString(), e["num"].asString(),
            e["totalPool"].asString()};
}

SlotHistoryInfoView::SlotHistoryInfoView() : BaseView(UIType::SLOT_RESULTINFO) {
    setName("slotHistory");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("slotMainInfo");
    isDestroyAts = true;
}

void SlotHistoryInfoView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("slotDialogBg"), false, kW, kH);
    UiFactory::creatButton(p, kW - 76, 8, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this,
                                                [this] {
                                                    if (gm.viewManager)
                                                        gm.viewManager->closeView(UIType::SLOT_RESULTINFO);
                                                }))
        ->setName("close");
    const TextId labels[2] = {kPoolTab, kMineTab};
    const char* names[2] = {"poolTab", "mineTab"};
    // The order of labels, names and tabs_ is one and the same: index 0 is the pool tab and index
    // 1 the club's own. The click copies i, since the loop variable is gone by the time it runs.
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = UiFactory::creatButton(p, 36 + i * 190, 30, UiFactory::texture("slotTabDown"),
                                          ButtonL::Click::bind(this, [this, i] { select(i == 0 ? POOL : MINE); }),
                                          LanguageBag::getWords(labels[i]), UiFactory::noId(), 0x000000, 24);
        tabs_[i]->setName(names[i]);
    }
    // The share buttons have no action of their own.
    UiFactory::creatButton(p, kW - 330, 34, UiFactory::texture("rankShareWithFriends"), {})->setName("shareFriends");
    UiFactory::creatButton(p, kW - 210, 34, UiFactory::texture("rankShareWithFriend"), {})->setName("shareFriend");
    UiFactory::creatImage(p, 35, 104, UiFactory::texture("historyHeaderBg"), false, 800, 40);
    for (int i = 0; i < 3; ++i)
        titles_[i] =
            UiFactory::creatTextField(p, 35 + kColumnX[i], 110, kColumnW[i], 30, "", 22, 0xFFE27A, true, "center");
    list_ = ScrollSprint::create(800, 195, false, 0, 0, -1, -1, false);
    list_->setName("list");
    list_->setPosition(35, 154);
    p->addChild(list_);
    // The main screen picks the opening tab by sending one of these two events after it has opened
    // this view.
    EventDrive::registerEvent(SlotManager::SLOT_MY_HISTORY_INFO, EventHandler(this, &SlotHistoryInfoView::onMine));
    EventDrive::registerEvent(SlotManager::SLOT_WORLD_HISTORY, EventHandler(this, &SlotHistoryInfoView::onPool));
}

void SlotHistoryInfoView::select(Tab tab) {
    tab_ = tab;
    for (int i = 0; i < 2; ++i) {
        // True for the chosen tab alone: with MINE, index 0 compares true with false and index 1
        // compares false with false.
        const bool on = (i == 0) == (tab == POOL);
        tabs_[i]->changTexture(UiFactory::texture(on ? "slotTabUp" : "slotTabDown"));
        tabs_[i]->ensureLabel().setColor(on ? 0xFFFFFF : 0x000000);
    }
    // Headings in the order of the cells from myRow() and poolRow(); a change to one needs the
    // same change to the other.
    const TextId mine[3] = {kScore, kEntries, kState}, pool[3] = {kGame, kEntries, kPool};
    for (int i = 0; i < 3; ++i) titles_[i]->setText(LanguageBag::getWords(tab == MINE ? mine[i] : pool[i]));
    if (!NetManager::slotSrrvice) return;
    auto reply = ServiceManager::Reply(this, &SlotHistoryInfoView::onList);
    if (tab == MINE)
        NetManager::slotSrrvice->getMyHistoryInfo(reply);
    else
        NetManager::slotSrrvice->queryQuizHistoryPoolList(reply);
}

void SlotHistoryInfoView::onList(const Value& reply) {
    // A reply replaces the list and is not added to it, so the old rows leave both rows_ and list_
    // first. A reply with no elements leaves the list empty.
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    list_->clear();
    const Value& list = tab_ == MINE ? reply["rsp"]["quizTeamList"] : reply["rsp"]["quizHistoryPoolList"];
    double y = 0;
    for (const auto& e : list.elements()) {
        auto cells = tab_ == MINE ? myRow(e) : poolRow(e);
        auto row = HistoryItem::create(cells[0], cells[1], cells[2]);
        // Rows stand 45 + 5 = 50 apart, at 0, 50, 100 and so on.
        row->setY(y);
        list_->addItem(row);
        rows_.push_back(row);
        y += HistoryItem::kH + HistoryItem::kGap;
    }
}

void SlotHistoryInfoView::close() {
    // Takes back the two registrations of initView(), so that the events no longer call select()
    // on a closed view.
    EventDrive::removeEvent(SlotManager::SLOT_MY_HISTORY_INFO, EventHandler(this, &SlotHistoryInfoView::onMine));
    EventDrive::removeEvent(SlotManager::SLOT_WORLD_HISTORY, EventHandler(this, &SlotHistoryInfoView::onPool));
    BaseView::close();
}

}  // namespace dugout
