/*
 * Shows the guide's entries by tab and leads to the screen an entry is about. initView() builds
 * the frame, the tabs and an empty list, then selects the first tab; onTab() rebuilds the rows
 * from the settings, filtered by tab and club grade. A row's button hands its entry to goTo(),
 * which prepares certain target screens through the static routes before the view manager opens
 * them.
 */
#include "game/modules/view/gameguid/GameGuidView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/gameguid/GuidItem.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {
namespace {

constexpr TextId kTitle{21600017};
constexpr TextId kStrength{50000649};
constexpr std::int64_t kTabTexts[GameGuidView::kTabs] = {21600018, 21600019, 21600020, 21600021, 21600022};
// Entries whose screens are prepared before they open.
constexpr int kWorldCircuitEntries[] = {23, 26};
constexpr int kWorldCircuitTab = 3;
constexpr int kSellEntry = 21, kDecomposeEntry = 27;
constexpr int kSellMode = 1, kDecomposeMode = 10;
constexpr double kTabPitch = 86;

}  // namespace

GameGuidView::GameGuidView() : BaseView(1045) {
    setName("gameGuid");
    addAtlas("gameguid");
    addAtlas("viewBg10Resource");
    isDestroyAts = true;
}

std::vector<Value> GameGuidView::entriesFor(const Value& list, int type, int grade) {
    std::vector<Value> kept;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& entry = list[i];
        // The grade bound is inclusive: an entry with openlv 10 is kept at grade 10 and dropped at
        // grade 9.
        if (entry["type"].asInt() == type && entry["openlv"].asInt() <= grade) kept.push_back(entry);
    }
    return kept;
}

void GameGuidView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg10"), false, 1136, 640);
    auto back = UiFactory::creatButton(this, 98, 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click(this, &GameGuidView::onBack));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());
    UiFactory::creatImage(this, 420, 70, UiFactory::texture("gameguidicon"), false, 40, 40);
    UiFactory::creatTextField(this, 468, 68, 240, 44, LanguageBag::getWords(kTitle), 34, 0xFFF4B0, true);
    UiFactory::creatImage(this, 780, 66, UiFactory::texture("gamestarcapbg"));
    // Without a team the strength reads 0.
    int cap = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->cap : 0;
    UiFactory::creatTextField(this, 796, 72, 200, 36, LanguageBag::getWords(kStrength) + "  " + std::to_string(cap), 26,
                              0xFFFFFF, true);

    tabs_ = TabBarL::create(UiFactory::texture("gameguidleft_0"), UiFactory::texture("gameguidleft_1"),
                            Callback<const Value&>(this, &GameGuidView::onTab), kTabPitch, false);
    tabs_->setName("tabs");
    tabs_->setPosition(79, 116);
    // Tab ids run from 1 to 5 because they are compared directly with an entry's type.
    for (int i = 0; i < kTabs; ++i) tabs_->addBtn(Value(i + 1), LanguageBag::getWords(kTabTexts[i]), 0xFFFFFF, 28);
    addChild(tabs_);

    UiFactory::creatImage(this, 411, 116, UiFactory::texture("gameguidrightbg"), false, 637, 427);
    list_ = ScrollSprint::create(637, 427, false, 0, 0, -1, -1, false);
    list_->setName("list");
    list_->setPosition(411, 116);
    addChild(list_);
    // Comes last because onTab() needs both the tabs and list_ in place.
    tabs_->selectBtnById(Value(1));
}

void GameGuidView::onTab(const Value& id) {
    tab_ = static_cast<int>(id.asInt());
    // The old rows leave the list before rows_ drops its references; otherwise they would stay
    // under the new tab's rows.
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    for (int i = 1; i <= kTabs; ++i) {
        if (auto button = tabs_->getBtnById(Value(i))) {
            if (auto* label = button->textField()) {
                auto format = label->format();
                // Each label is set, not just the chosen one, so that the tab selected before goes
                // back to white.
                format.style.color = i == tab_ ? kSelectedColor : 0xFFFFFF;
                label->setFormat(format);
            }
        }
    }
    // Without a team the grade is 0, which leaves only entries whose openlv is 0 or less.
    int grade = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->grade : 0;
    double y = 0;
    // The loop keeps the returned vector alive until it ends, so its entries can be moved into the
    // rows.
    for (auto& entry : entriesFor(ConfigCofObj::getGameGuid(), tab_, grade)) {
        auto row = GuidItem::create(std::move(entry), [this](const Value& e) { goTo(e); });
        row->setY(y);
        list_->addItem(row);
        rows_.push_back(row);
        // Rows land at 0, 71, 142 and so on: 70 of strip and a gap of 1.
        y += GuidItem::kPitch;
    }
}

std::size_t GameGuidView::rowCount() const {
    return rows_.size();
}

void GameGuidView::goTo(const Value& entry) {
    const int id = static_cast<int>(entry["id"].asInt());
    const int viewId = static_cast<int>(entry["viewid"].asInt());
    // The world circuit opens on its third tab for these entries, whether or not the gate lets it open.
    for (int world : kWorldCircuitEntries) {
        // A route may not be installed, and calling an empty std::function throws, hence the
        // check.
        if (id == world && routes.worldCircuitTab) routes.worldCircuitTab(kWorldCircuitTab);
    }
    // With no feature manager there is no gate and the entry goes ahead.
    if (gm.funManager && !gm.funManager->isCanOpenView(viewId)) return;
    // Set after the gate, so a refused entry leaves the squad list's mode untouched, and before
    // openView(), since the list is built by mode. Entry 27 gives mode 10, entry 21 mode 1.
    if ((id == kDecomposeEntry || id == kSellEntry) && routes.squadListMode) {
        routes.squadListMode(id == kDecomposeEntry ? kDecomposeMode : kSellMode);
    }
    // The slot machine opens once its game has been read.
    if (viewId == UIType::SLOT_MAIN_INFO && gm.slotManager) {
        // The way back is stored before the request goes out. This branch returns without calling
        // openView() here; without a slot manager the view is opened like the others.
        gm.slotManager->backViewId = UIType::GAME_GUID_VIEW;
        gm.slotManager->getGameInfo();
        return;
    }
    if (gm.viewManager) gm.viewManager->openView(viewId);
}

void GameGuidView::onBack(const Value&) {
    closeBtnHandler(UIType::MAIN_FACE);
}

}  // namespace dugout
