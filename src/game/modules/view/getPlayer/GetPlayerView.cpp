/*
 * Shows one footballer's card in a pop-up and runs the caller's step on claim. showGetPlayerById
 * leaves card, step and kind in static slots, and initView moves them into the view once it is
 * built. onClaim closes the view before running the step, and close disposes of the card panel.
 */
#include "game/modules/view/getPlayer/GetPlayerView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"

namespace dugout {

// All checks come before the slots are written, so a refused call returns false, disturbs nothing
// pending and never runs fn. There is one set of slots: a second call before the view is built
// replaces the first one's content.
bool GetPlayerView::showGetPlayerById(int playerId, std::function<void()> fn, int kind) {
    auto card = DataModules::TeamPlayer::getTeamPlayerByPlayerId(playerId);
    auto& gm = GameManager::getInstance();
    if (!card || !card->player() || !gm.viewManager) return false;
    // The pop-up takes its content before it is built, which happens once its atlases are in.
    pendingCard() = card;
    pendingCallBack() = std::move(fn);
    pendingType() = kind;
    gm.viewManager->openView(UIType::GETPLAYER_VIEW, false);
    return true;
}

GetPlayerView::GetPlayerView() : BaseView(UIType::GETPLAYER_VIEW) {
    addAtlas("GetPlayerResource");
    addAtlas("newCard");
    isDestroyAts = true;
}

void GetPlayerView::initView() {
    teamPlayer = std::move(pendingCard());
    callBack = std::move(pendingCallBack());
    type = pendingType();
    // A moved-from std::function has no guaranteed state, so the slot is emptied explicitly.
    pendingCallBack() = nullptr;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(236, 62);
    addChild(panel);
    UiFactory::creatImage(panel.get(), 0, 0, UiFactory::texture("getPlayerImg1"));
    UiFactory::creatImage(panel.get(), 188, 53, UiFactory::texture(type == 1 ? "getPlayerImg3" : "getPlayerImg4"));
    card_ = NewPlayerCardPanel::borrow();
    card_->setScale(0.5);
    card_->setPosition(260, 145);
    card_->setTouchable(false);
    card_->setTeamPlayer(teamPlayer);
    panel->addChild(card_);
    auto claim = UiFactory::creatScale3Button(panel.get(), 10, 400, "buttonImg2",
                                              Callback<int>(this, &GetPlayerView::onClaim), 640, "领取奖励");
    claim->setName("getPlayer.claim");
}

void GetPlayerView::onClaim(int) {
    // Taken out of the member first, so a second tap finds no step to run.
    auto fn = std::move(callBack);
    callBack = nullptr;
    // Holds the view alive to the end of this method, as closing may drop the last other
    // reference.
    auto keep = sharedFrom(this);
    // The step may open the pop-up again for the next reward; this one is closed by then.
    gm.viewManager->closeView(UIType::GETPLAYER_VIEW);
    if (fn) fn();
}

void GetPlayerView::close() {
    // The reset that follows makes a repeated close skip the disposal.
    if (card_) card_->dispose();
    card_.reset();
    teamPlayer.reset();
    BaseView::close();
}

}  // namespace dugout
