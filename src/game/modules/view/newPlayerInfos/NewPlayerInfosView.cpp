/*
 * Builds the paged detail screen from the squad and routes its bottom buttons. initView orders the
 * cards with pageList, feeds them to a pager of NewPlayerInfosPanel pages, opens it on the card
 * held by newPlayerInfoManager and lets the pager drop in from above. onButton picks the next
 * view, using the manager's lastViewId for the way back. The tween on the pager has to be stopped
 * before the pager is disposed.
 */
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {
constexpr TextId kHome{70300020}, kBack{70300021}, kCopy{70300022}, kSell{70300001};
}  // namespace

NewPlayerInfosView::NewPlayerInfosView() : BaseView(UIType::NEW_PLAYER_INFOS_VIEW) {
    for (const char* atlas : {"newCard", "newPlayerInfos", "teamplyerlist", "equipBaseSource"}) addAtlas(atlas);
    isDestroyAts = true;
}

// Splits on currPosition, then sorts copies of the pointers, leaving the squad untouched. With A
// (position 0, quality 5), B (position 3, quality 2) and C (position 7, quality 4) the result is
// C, B, A. The sort is stable, so cards of equal quality keep their squad order. Entries must not
// be null.
std::vector<std::shared_ptr<DataModules::TeamPlayer>> NewPlayerInfosView::pageList(
    const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& squad) {
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> starters, others;
    for (const auto& c : squad) (c->currPosition > 0 ? starters : others).push_back(c);
    auto byQuality = [](const auto& a, const auto& b) { return a->quality() > b->quality(); };
    std::stable_sort(starters.begin(), starters.end(), byQuality);
    std::stable_sort(others.begin(), others.end(), byQuality);
    starters.insert(starters.end(), others.begin(), others.end());
    return starters;
}

void NewPlayerInfosView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainFaceBg"));
    pager_ = PageSprint::create<NewPlayerInfosPanel>(1136, 640, PAGE_GAP, {}, true, PAGE_X);
    addChild(pager_);
    auto cards = pageList(gm.playerManager ? gm.playerManager->teamPlayerList
                                           : std::vector<std::shared_ptr<DataModules::TeamPlayer>>{});
    PageSprint::Data data(cards.begin(), cards.end());
    // Pages count from 1, so a card found at index 3 opens page 4. The search compares pointers; a
    // card that is not in the list leaves the first page open.
    int start = 1;
    if (gm.newPlayerInfoManager) {
        auto it = std::find(cards.begin(), cards.end(), gm.newPlayerInfoManager->teamPlayer());
        if (it != cards.end()) start = static_cast<int>(it - cards.begin()) + 1;
    }
    pager_->updateDatas(std::move(data));
    pager_->setCurrentPage(start);
    // The start height is set at once, because the tween waits 0.4 seconds before it moves the
    // pager from -475 to 30.
    pager_->setY(DROP_FROM);
    auto drop = Juggler::main().tween(pager_, 0.4, Transition::EaseOutBack);
    drop->setDelay(0.4);
    drop->animate(TweenProperty::Y, PAGE_Y);

    auto band = UiFactory::creatQuad(this, 0, 555, 1136, 85, 0.4, 0x000000);
    // The band lies over the foot of the pager, so it lets touches through to the pages.
    band->setTouchable(false);
    UiFactory::creatQuad(this, 0, 555, 1136, 2, 0.5, 0xBFD4F0);
    auto press = Callback<int>(this, &NewPlayerInfosView::onButton);
    double x = 150;
    // The buttons start at x 150, 370, 590 and 810; the last one ends at 1000, inside the 1136
    // wide screen.
    for (auto [id, label] : {std::pair{HOME, kHome}, {BACK, kBack}, {COPY, kCopy}, {SELL, kSell}}) {
        auto button = UiFactory::creatScale3Button(this, x, 560, id == SELL ? "buttonImg4" : "buttonImg3", press, 190,
                                                   LanguageBag::getWords(label), id, 0xFFFFFF, -4, 28);
        button->setName("details.button" + std::to_string(id));
        x += 220;
    }
}

void NewPlayerInfosView::onButton(int id) {
    auto* info = gm.newPlayerInfoManager.get();
    // The remembered view is read before lastViewId is reset below. Without a manager it counts as
    // no return, and BACK then leads to the squad list.
    int back = info ? info->lastViewId : NewPlayerInfoManager::NO_RETURN;
    int target = UIType::MAIN_FACE;
    switch (id) {
        case HOME: break;
        case BACK: target = back != NewPlayerInfoManager::NO_RETURN ? back : UIType::NEW_TEAMPLAYER_LIST; break;
        case SELL: target = UIType::NEW_TEAMPLAYER_LIST; break;
        case COPY:
            // The market opens on its player-copy panel; where the pages came from is kept.
            PlayerMarketView::show(PlayerMarketView::COPY_PLAYER_PANEL);
            return;
        default: return;
    }
    // Every other way out forgets where the pages came from.
    if (info) info->lastViewId = NewPlayerInfoManager::NO_RETURN;
    if (gm.viewManager) gm.viewManager->openView(target);
}

void NewPlayerInfosView::onDispose() {
    if (pager_) {
        // The drop may still be waiting or running if the screen closes early, and it must not go
        // on moving a disposed pager.
        Juggler::main().removeTweens(pager_.get());
        pager_->dispose();
    }
    BaseView::onDispose();
}

}  // namespace dugout
