/*
 * Puts up one legend copy's card on the share picture, with a close and a share button under it.
 * The copy's id travels through the static nextId_: show parks it there and opens the view by
 * type, and initView takes it out again. initView builds the fixed parts at once, but the card
 * waits for the legend manager's callback, which leads to buildContent. Closing clears the
 * manager's shareType and drops the card.
 */
#include "game/modules/view/alertWithTallo/ShareLegendChengba.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/legend/LegendBaseItem.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kClose = 50010113;
constexpr int kCloseId = 0, kShareId = 1;
constexpr double kBgW = 620, kBgH = 560;
constexpr double kBgX = (1136 - kBgW) / 2, kBgY = (640 - kBgH) / 2;
constexpr double kPictureH = 210;
}  // namespace

void ShareLegendChengba::show(int id) {
    auto& views = GameManager::getInstance().viewManager;
    // Zero and negative ids are turned away here because initView reads a nextId_ of 0 as no copy
    // handed over.
    if (!views || id <= 0) return;
    nextId_ = id;
    views->openView(UIType::SHARE_LEGEND_CHENG_BA, false);
}

ShareLegendChengba::ShareLegendChengba() : BaseView(UIType::SHARE_LEGEND_CHENG_BA) {
    setName("shareLegend");
    addAtlas("legendview");
    addAtlas("legendimg");
    addAtlas("generalShareBg");
    isDestroyAts = true;
}

void ShareLegendChengba::initView() {
    // The id is taken once and then cleared, so an opening that did not come through show falls
    // back to copy 1 instead of repeating the previous copy.
    copy_ = nextId_ > 0 ? nextId_ : 1;
    nextId_ = 0;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("shareBgPicture"));
    UiFactory::creatQuad(this, kBgX + 20, kBgY + 270, kBgW - 40, 150, 0.75, 0x000000);
    auto title =
        UiFactory::creatTextField(this, kBgX + 20, kBgY + 282, kBgW - 40, 64, TITLE_TEXT, 48, 0xFFD34D, true, "center");
    auto dare =
        UiFactory::creatTextField(this, kBgX + 20, kBgY + 350, kBgW - 40, 64, DARE_TEXT, 48, 0xFFFFFF, true, "center");
    for (auto* t : {title.get(), dare.get()}) t->setAutoScale(true);

    auto shareFace = UiFactory::texture("gamesharebtn_2");
    const double shareW = shareFace ? shareFace->width() : 0;
    // Close button, a gap of 10 and share button are centred as one row. With a share face 200
    // wide, closeX is 258 + (620 - 330 - 10 - 200) / 2 = 298 and the share button starts at 638. A
    // missing texture counts as width 0.
    const double closeX = kBgX + (kBgW - 330 - 10 - shareW) / 2, rowY = kBgY + kBgH - 110;
    auto close = UiFactory::creatScale3Button(this, closeX, rowY, "buttonImg1",
                                              Callback<int>(this, &ShareLegendChengba::onButton), 330,
                                              LanguageBag::getWords(kClose), kCloseId, 0x1B2F52);
    close->setName("shareLegend.close");
    share_ = UiFactory::creatButton(this, closeX + 340, rowY, shareFace,
                                    Callback<const Value&>::bind(this, [this](const Value&) { onButton(kShareId); }));
    share_->setName("shareLegend.share");
    const bool sharing = !gm.sdkManger || gm.sdkManger->notGuestState(false);
    share_->setVisible(sharing);
    share_->setTouchable(sharing);
    if (!sharing) close->setX(kBgX + (kBgW - 330) / 2);

    // The card shows the copy's stars, which the cleared stages give; they are fetched once when missing.
    if (gm.legendManager) {
        // The answer may come after the prompt has gone. The weak pointer does not keep the view
        // alive, and the openState and isDisposed checks stop a closed view from getting a card.
        gm.legendManager->getFBData([weak = std::weak_ptr<ShareLegendChengba>(sharedFrom(this))] {
            if (auto self = weak.lock(); self && self->openState && !self->isDisposed()) self->buildContent();
        });
    } else {
        buildContent();
    }
}

void ShareLegendChengba::buildContent() {
    // A repeated call keeps the first card, so a second one is never stacked over it.
    if (card_) return;
    card_ = std::make_shared<LegendBaseItem>();
    card_->update(copy_, false);
    card_->setTouchable(false);
    // The floor of 1.0 avoids dividing by zero when the card reports no height. A card 300 by 420
    // gets scale 0.5, is drawn 150 wide and stands at x = 258 + (620 - 150) / 2 = 493.
    const double scale = kPictureH / std::max(1.0, card_->height());
    card_->setScale(scale);
    card_->setPosition(kBgX + (kBgW - card_->width() * scale) / 2, kBgY + 34);
    addChild(card_);
}

void ShareLegendChengba::onButton(int id) {
    if (id == kShareId) {
        if (gm.sdkManger) gm.sdkManger->share(true);
        return;
    }
    // Holds the view until this method returns, even if closeView lets go of the manager's
    // reference.
    auto keep = sharedFrom(this);
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void ShareLegendChengba::close() {
    if (gm.legendManager) gm.legendManager->shareType = 0;
    card_.reset();
    BaseView::close();
}

}  // namespace dugout
