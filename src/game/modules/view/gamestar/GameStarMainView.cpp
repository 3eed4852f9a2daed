/*
 * Builds one card per offered group in a draggable row and redraws every card that has a window
 * once a second. Group data comes from the shared manager: its stage groups decide which cards
 * exist, and its windows decide whether each one is open. The per-second update leaves its verdict
 * in the card, and a later tap relies on that stored verdict instead of asking the clock again.
 * The chosen group is passed on through the manager, not as an argument to the view that opens.
 */
#include "game/modules/view/gamestar/GameStarMainView.h"

#include <algorithm>
#include <limits>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"

namespace dugout {

namespace {
constexpr int kOpenTitle = 50000637, kClosedTitle = 50000638;
constexpr int kGuideGroup = 23;
constexpr int kFirstType = 4;
// kCardGap runs from left edge to left edge: with card texts 260 wide it leaves 40 between
// neighbours.
constexpr double kCardGap = 300, kCardsX = 40, kCardsY = 130, kCardsH = 390;

// The suffix is 0 for open and 1 for closed: type 4 gives "gamestaritem_4_0" while open and
// "gamestaritem_4_1" while closed.
std::string picture(int type, bool open) {
    return "gamestaritem_" + std::to_string(type) + (open ? "_0" : "_1");
}
}  // namespace

GameStarMainView::GameStarMainView() : BaseView(UIType::GAME_STAR_MAIN) {
    addAtlas("gameStarResource");
    isDestroyAts = true;
}

// A row that the window shows whole stands in the middle of it, not against its left edge: the cards keep
// their places relative to one another.
void GameStarMainView::centreShortRow(ScrollSprint& row, double rowX, const std::map<int, Card>& cards) {
    // Without cards, left would keep its huge starting value and throw the row far off the screen.
    if (cards.empty()) return;
    double left = std::numeric_limits<double>::max(), right = 0;
    for (const auto& [type, card] : cards) {
        left = std::min(left, card.button->x());
        right = std::max(right, card.button->x() + card.button->width());
    }
    // For example, cards at 0 and 300, each 260 wide, span 560; in a window 1000 wide the row
    // moves right by (1000 - 560) / 2 = 220.
    const double shown = Core::rightEdge(1136) - rowX;
    if (right - left >= shown) return;
    // Taking left off cancels an empty first place. A single card at 300 would otherwise stand 300
    // too far to the right.
    row.setX(rowX + (shown - (right - left)) / 2 - left);
}

// The caller starts nextPlace at 1, so the first place stays free when type 4 is not offered.
// Types 4, 5 and 6 stand at 0, 300 and 600; type 4 does not advance the counter.
double GameStarMainView::placeOf(int type, int& nextPlace) {
    if (type == kFirstType) return 0;
    return kCardGap * nextPlace++;
}

void GameStarMainView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("gameStarBg"));
    UiFactory::creatQuad(this, 0, 576, 1136, 64, 0.55, 0x081326);
    // The cards stand in a row that the player drags along when it is longer than what the window shows.
    const double rowX = Core::leftEdge(kCardsX);
    row_ = ScrollSprint::create(Core::rightEdge(1136) - rowX, static_cast<int>(kCardsH), true, 0, 0, -1, -1, false);
    row_->setName("gamestar_row");
    row_->setPosition(rowX, kCardsY);
    addChild(row_);
    auto& stars = gm.gameStarManager;
    int nextPlace = 1;
    if (stars) {
        for (const auto& [type, stages] : stars->startAllStarFB) {
            auto config = ActivityConfigCofObj::getActiveConfig(type);
            // Skipped before placeOf is called, so a group that is not offered leaves no gap in
            // the row.
            if (!config || !config->activating) continue;
            Card card;
            // The group type goes in as the button's id and comes back to onCard, which looks the
            // card up by it.
            card.button =
                UiFactory::creatButton(nullptr, placeOf(type, nextPlace), 0, UiFactory::texture(picture(type, true)),
                                       Callback<const Value&>(this, &GameStarMainView::onCard), {}, type);
            card.button->setName("gamestar_card" + std::to_string(type));
            // A drag that starts on a card moves the row; a tap still presses it.
            card.button->stopTouch = false;
            auto* b = card.button.get();
            card.title = UiFactory::creatTextField(b, 0, 16, 260, 30, "", 24, 0xFFE27A, true, "center");
            card.countdown = UiFactory::creatTextField(b, 0, 48, 260, 34, "", 28, 0xFFFFFF, true, "center");
            UiFactory::creatTextField(b, 0, 200, 260, 40, config->name, 30, 0xFFFFFF, true, "center");
            auto about =
                UiFactory::creatTextField(b, 16, 246, 228, 80, config->description, 20, 0xCFE0FF, false, "center");
            about->setWordWrap(true);
            // The drops the server names, on one line: a longer list is set smaller rather than cut.
            auto drops =
                UiFactory::creatTextField(b, 16, 330, 228, 30, config->dropDescription, 20, 0x9FE6FF, false, "center");
            drops->setAutoScale(true);
            drops->setName("gamestar_drops");
            row_->addItem(card.button);
            cards_[type] = card;
        }
    }
    row_->setScrollSize(0);
    // Has to follow the loop, since it measures the cards that were placed there.
    centreShortRow(*row_, rowX, cards_);
    CareerFrame::addBottomButtons(*this, UIType::SUPER_FIGHT_VIEW,
                                  Callback<const Value&>(this, &GameStarMainView::onBottom));
    addChild(TeamInfoFace::getInstance());
    // Drawn once by hand, so titles and countdowns are not blank until the first second passes.
    tick();
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &GameStarMainView::tick));
    ticking_ = true;
}

void GameStarMainView::tick(const EventPayload&) {
    auto& stars = gm.gameStarManager;
    if (!stars) return;
    const std::int64_t now = stars->ports.serverTime ? stars->ports.serverTime() : 0;
    for (auto& [type, card] : cards_) {
        auto it = stars->windows.find(type);
        // A group whose cron texts gave no window keeps open at false, so onCard turns its taps
        // away.
        if (it == stars->windows.end()) continue;
        // The window is rolled until both of its ends are settled, then drawn.
        card.open = it->second.roll(now);
        card.button->setEnabled(card.open);
        card.button->changTexture(UiFactory::texture(picture(type, card.open)));
        card.title->setText(LanguageBag::getWords(card.open ? kOpenTitle : kClosedTitle));
        // For a window from 12:00 to 14:00: at 13:00 the start has rolled to tomorrow, so the card
        // is open and counts one hour to the end; at 15:00 both ends lie tomorrow and it counts 21
        // hours to the start. After the roll neither end is behind now, so the difference is not
        // negative.
        const std::int64_t to = card.open ? it->second.endDataTime : it->second.startDataTime;
        card.countdown->setText(StringUtil::getTimeHMS(to - now));
    }
}

void GameStarMainView::onCard(const Value& id) {
    auto& stars = gm.gameStarManager;
    auto it = cards_.find(id.asInt());
    // The open flag dates from the last tick, so it can lag the clock by about a second.
    if (!stars || it == cards_.end() || !it->second.open) return;
    // Set before the view opens, so the group is already chosen while that view builds itself.
    stars->showCircuitType = id.asInt();
    if (gm.viewManager) gm.viewManager->openView(UIType::GAME_STAR_CIRCUIT);
}

void GameStarMainView::onBottom(const Value& id) {
    if (gm.viewManager) gm.viewManager->openView(id.asInt());
}

void GameStarMainView::close() {
    // The flag keeps close from removing a handler that initView never registered, and makes a
    // repeated close skip this step.
    if (ticking_) EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &GameStarMainView::tick));
    ticking_ = false;
    if (row_) row_->clear(true, true);
    if (ScreenHooks::guideSetCurrentStep) ScreenHooks::guideSetCurrentStep(kGuideGroup, false);
    BaseView::close();
}

}  // namespace dugout
