/*
 * Shows one player's page alone in the middle of a dimmed stage, with a close button on its
 * corner. The card is not passed in: initView asks the info manager for it, so it has to be set
 * there before the view is initialised. The view disposes the page itself when it goes.
 */
#include "game/modules/view/newPlayerInfos/SinglePlayerInfosView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Quad.h"

namespace dugout {

SinglePlayerInfosView::SinglePlayerInfosView() : BaseView(UIType::SINGLE_NEW_PLAYER_INFOS_VIEW) {
    for (const char* atlas : {"newCard", "equipBaseSource", "newPlayerInfos"}) addAtlas(atlas);
    isDestroyAts = true;
}

void SinglePlayerInfosView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    page_ = std::make_shared<NewPlayerInfosPanel>();
    // Without a manager the page is given a null card.
    page_->setTeamPlayer(gm.newPlayerInfoManager ? gm.newPlayerInfoManager->singleTeamPlayer() : nullptr);
    page_->setPosition((1136 - NewPlayerInfosPanel::PAGE_W) / 2, (640 - NewPlayerInfosPanel::PAGE_H) / 2);
    addChild(page_);
    auto close = UiFactory::creatButton(this, 0, 0, UiFactory::texture("closeBtn"),
                                        Callback<const Value&>::bind(this, [this](const Value&) {
                                            if (gm.viewManager) gm.viewManager->closeView(viewId);
                                        }));
    // Centres the button on the page's top right corner: a button 40 wide starts 20 left of the
    // page's right edge.
    close->setPosition(page_->x() + NewPlayerInfosPanel::PAGE_W - close->width() / 2, page_->y() - close->height() / 2);
    // The button is easy to hit: its touch area is twice its size.
    auto area = UiFactory::creatQuad(close.get(), -close->width() / 2, -close->height() / 2, close->width() * 2,
                                     close->height() * 2, 0.0001, 0x000000, true);
    // Moved to the back of the button's children, so that the touch area lies behind the button's
    // own picture.
    close->setChildIndex(area.get(), 0);
}

void SinglePlayerInfosView::onDispose() {
    // The page may be missing if initView has not run.
    if (page_) page_->dispose();
    BaseView::onDispose();
}

}  // namespace dugout
