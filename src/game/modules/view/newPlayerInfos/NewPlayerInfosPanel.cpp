/*
 * Shows one squad card on a detail page and keeps the three buttons in step with the sheet on
 * show. The page builds its children when the first card arrives, then passes the card to the
 * left, title and center regions. The card and property buttons do not switch the sheet directly:
 * onButton broadcasts LEFT_REGION_UPDATE with the card's id, and the page hears that same event in
 * onLeftRegion. The third button leaves for the break view or the training screen.
 */
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"

#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"

#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/newPlayerInfos/LeftRegion.h"
#include "game/modules/view/newPlayerInfos/LeftRegionEvent.h"
#include "game/modules/view/newPlayerInfos/TitleRegion.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {
namespace {
constexpr int kCultivation = 160;
constexpr TextId kCardLabel{70300010}, kPropertyLabel{70300011}, kLevelUpLabel{70300012}, kBreakLabel{70300013};
}  // namespace

NewPlayerInfosPanel::NewPlayerInfosPanel() = default;

// Runs once, from setTeamPlayer. Until then the regions and buttons are null, so the header's
// reference getters may be used only after a card has been set.
void NewPlayerInfosPanel::build() {
    if (built_) return;
    built_ = true;
    auto bg = UiFactory::creatScale9Image(UiFactory::texture("playerInfoPageBg"), 40, 40, 20, 20);
    bg->setSize(PAGE_W, PAGE_H);
    addChild(bg);
    left_ = LeftRegion::create();
    left_->setPosition(24, 21);
    addChild(left_);
    title_ = TitleRegion::create();
    title_->setPosition(360, 24);
    addChild(title_);
    center_ = CenterRegion::create();
    center_->setPosition(350, 184);
    addChild(center_);
    auto press = Callback<int>(this, &NewPlayerInfosPanel::onButton);
    cardBtn_ = UiFactory::creatScale3Button(this, 360, 450, "playerCardBtn", press, 150,
                                            LanguageBag::getWords(kCardLabel), CARD, 0xFFFFFF, -4, 28, 60);
    propBtn_ = UiFactory::creatScale3Button(this, 524, 450, "playerCardBtn", press, 150,
                                            LanguageBag::getWords(kPropertyLabel), PROPERTY, 0xFFFFFF, -4, 28, 60);
    levelBtn_ = UiFactory::creatScale3Button(this, 688, 450, "playerLevelUpBtn", press, 150,
                                             LanguageBag::getWords(kLevelUpLabel), LEVEL_UP, 0xFFFFFF, -4, 28, 60);
    // showMode disables the button of the sheet on show, and full alpha keeps its pressed face
    // from fading.
    cardBtn_->setAlphaWhenDisabled(1);
    propBtn_->setAlphaWhenDisabled(1);
    EventDrive::registerEvent(LeftRegionEvent::LEFT_REGION_UPDATE,
                              EventHandler(this, &NewPlayerInfosPanel::onLeftRegion));
}

// A payload of another type is ignored. A null card pointer still matches the type and goes on to
// setTeamPlayer.
void NewPlayerInfosPanel::update(const std::any& value) {
    if (auto* card = std::any_cast<std::shared_ptr<DataModules::TeamPlayer>>(&value)) setTeamPlayer(*card);
}

void NewPlayerInfosPanel::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    build();
    player_ = std::move(card);
    left_->setTeamPlayer(player_);
    title_->setTeamPlayer(player_);
    center_->setTeamPlayer(player_);
    // A page given another card starts on the card sheet again. This call changes the buttons
    // alone and sends no event.
    showMode(true);
    auto p = player_ ? player_->player() : nullptr;
    bool baby = p && p->type == Player::TYPE_EXP;
    levelBtn_->setVisible(player_ && !baby);
    levelBtn_->setEnabled(player_ && !baby && (player_->canBreak() || player_->canLevelUp()));
    // Breaking wins over levelling: a card that can do both gets "playerBreakBtn", and onButton
    // tests canBreak() first as well, so the face matches what the press does.
    bool breakFace = player_ && player_->canBreak();
    levelFace_ = breakFace ? "playerBreakBtn" : "playerLevelUpBtn";
    levelBtn_->setBackground({UiFactory::texture(levelFace_), 25, 10});
    levelBtn_->setText(LanguageBag::getWords(breakFace ? kBreakLabel : kLevelUpLabel));
}

// The button of the mode on show is disabled and drawn pressed.
void NewPlayerInfosPanel::showMode(bool card) {
    cardBtn_->setEnabled(!card);
    propBtn_->setEnabled(card);
    cardBtn_->setBackground({UiFactory::texture(card ? "playerCardBtn_down" : "playerCardBtn"), 25, 10});
    propBtn_->setBackground({UiFactory::texture(card ? "playerCardBtn" : "playerCardBtn_down"), 25, 10});
}

void NewPlayerInfosPanel::onLeftRegion(const EventPayload& payload) {
    auto e = payloadAs<LeftRegionEvent>(payload);
    // The event reaches listeners of other cards too, so a page reacts only to its own card's id.
    if (!player_ || e.templayerId != player_->id) return;
    showMode(e.type == LeftRegion::TYPE_CARD_LEFT_REGION);
}

void NewPlayerInfosPanel::onButton(int id) {
    if (!player_) return;
    if (id == CARD || id == PROPERTY) {
        LeftRegionEvent e{player_->id, std::string(id == CARD ? LeftRegion::TYPE_CARD_LEFT_REGION
                                                              : LeftRegion::TYPE_PROPERTY_LEFT_REGION)};
        EventDrive::doEvent(LeftRegionEvent::LEFT_REGION_UPDATE, e);
        return;
    }
    // Without a funManager the check is skipped and the press goes through.
    if (gm.funManager && !gm.funManager->isCanOpenView(kCultivation)) return;
    if (player_->canBreak()) {
        TeamPlayerBreakView::openView(player_);
    } else if (gm.playersTrainingManager) {
        // The training screen opens with this page's card as the one to train.
        gm.playersTrainingManager->openPlayerTrainingView(player_);
    }
}

void NewPlayerInfosPanel::onDispose() {
    EventDrive::removeEvent(LeftRegionEvent::LEFT_REGION_UPDATE,
                            EventHandler(this, &NewPlayerInfosPanel::onLeftRegion));
    // left_ is null when the page is disposed without having received a card.
    if (left_) left_->dispose();
    PageBaseItem::onDispose();
}

}  // namespace dugout
