/*
 * Offers a gained card for sharing: the card, its quality line and the player's name on the share
 * picture. The player reaches the view through setTeamPlayer after show has opened it, while
 * initView builds the nodes; built_ lets these two come in either order, and whichever is second
 * calls fill. The static hooks canShare and share decide whether the share button appears and what
 * it does. The close button also moves the queue of start pop-ups on.
 */
#include "game/modules/view/alertWithTallo/ShareNbCard.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/StartViewManger.h"
#include "game/modules/DataModules/Player.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/display/Texture.h"

namespace dugout {

namespace {
constexpr int kTitle = 50002111, kClose = 50010113;
constexpr int kCloseId = 0, kShareId = 1;
constexpr double kBgW = 620, kBgH = 560;
constexpr double kBgX = (1136 - kBgW) / 2, kBgY = (640 - kBgH) / 2;
constexpr double kPictureH = 210;
}  // namespace

void ShareNbCard::show(std::shared_ptr<DataModules::TeamPlayer> teamPlayer) {
    auto& views = GameManager::getInstance().viewManager;
    if (!views || views->isOpenView(UIType::SHARE_NB_CARD)) return;
    // openView may give back nothing or a view of another type; the cast then yields null and the
    // player is dropped.
    auto view = std::dynamic_pointer_cast<ShareNbCard>(views->openView(UIType::SHARE_NB_CARD, false));
    if (view) view->setTeamPlayer(std::move(teamPlayer));
}

ShareNbCard::ShareNbCard() : BaseView(UIType::SHARE_NB_CARD) {
    setName("shareNbCard");
    addAtlas("newCard");
    addAtlas("generalShareBg");
    isDestroyAts = true;
}

void ShareNbCard::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("shareBgPicture"));
    // The card, 210 high and centred at the top of the picture.
    card_ = NewPlayerCardPanel::borrow();
    // Size and place come from the panel's constants, not from its content, so the card can be
    // positioned before any player is set.
    const double scale = kPictureH / NewPlayerCardPanel::CARD_H;
    card_->setScale(scale);
    card_->setPosition(kBgX + (kBgW - NewPlayerCardPanel::CARD_W * scale) / 2, kBgY + 34);
    card_->setTouchable(false);
    addChild(card_);
    UiFactory::creatQuad(this, kBgX + 20, kBgY + 270, kBgW - 40, 150, 0.75, 0x000000);
    title_ = UiFactory::creatTextField(this, kBgX + 20, kBgY + 282, kBgW - 40, 64, "", 48, 0xFFD34D, true, "center");
    name_ = UiFactory::creatTextField(this, kBgX + 20, kBgY + 350, kBgW - 40, 64, "", 48, 0xFFFFFF, true, "center");
    for (auto* t : {title_.get(), name_.get()}) t->setWordWrap(false);

    // The two buttons side by side, centred on the picture.
    auto shareFace = UiFactory::texture("gamesharebtn_2");
    // Without a texture the width counts as 0 and the row is centred as if only the close button
    // and the gap were there: closeX = 258 + (620 - 330 - 10) / 2 = 398. With a face 190 wide it
    // is 303, and the share button starts at 643.
    const double shareW = shareFace ? shareFace->width() : 0;
    const double closeX = kBgX + (kBgW - 330 - 10 - shareW) / 2, rowY = kBgY + kBgH - 110;
    auto close =
        UiFactory::creatScale3Button(this, closeX, rowY, "buttonImg1", Callback<int>(this, &ShareNbCard::onButton), 330,
                                     LanguageBag::getWords(kClose), kCloseId, 0x1B2F52);
    close->setName("shareNbCard.close");
    share_ = UiFactory::creatButton(this, closeX + 330 + 10, rowY, shareFace,
                                    Callback<const Value&>::bind(this, [this](const Value&) { onButton(kShareId); }));
    share_->setName("shareNbCard.share");
    // An installed share hook is required, while a missing canShare counts as consent. The test of
    // canShare comes first because calling an empty std::function throws. The answer is taken
    // once, while the view is built.
    const bool sharing = share && (!canShare || canShare());
    share_->setVisible(sharing);
    share_->setTouchable(sharing);
    // Alone, the close button stands in the middle.
    if (!sharing) close->setX(kBgX + (kBgW - 330) / 2);
    // Set only now, since fill uses card_, title_ and name_ without checking them.
    built_ = true;
    fill();
}

void ShareNbCard::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> teamPlayer) {
    teamPlayer_ = std::move(teamPlayer);
    // Before the view is built the player is only stored, and the fill at the end of initView
    // shows it.
    if (built_) fill();
}

void ShareNbCard::fill() {
    // Without a player the texts stay as they are, which is empty on a fresh prompt.
    if (!teamPlayer_) return;
    card_->setTeamPlayer(teamPlayer_);
    auto p = teamPlayer_->player();
    title_->setText(LanguageBag::getWords(kTitle, {Value(LanguageBag::getQualityStr(teamPlayer_->quality()))}));
    name_->setText(p ? p->name : "");
}

void ShareNbCard::onButton(int id) {
    if (id == kShareId) {
        // The picker opens over the prompt, which stays.
        if (share) share();
        return;
    }
    // Keeps the view alive past closeView, as the method still has work to do after it.
    auto keep = sharedFrom(this);
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    // Comes after the close, so the next pop-up does not open underneath this one. It belongs to
    // the button alone: closing the view by another route does not advance the queue.
    if (auto& popups = gm.startViewManger) popups->open();
}

void ShareNbCard::close() {
    if (card_) card_->dispose();
    card_.reset();
    // From here setTeamPlayer only stores its player again; a fill would reach for the card
    // released above.
    built_ = false;
    BaseView::close();
}

}  // namespace dugout
