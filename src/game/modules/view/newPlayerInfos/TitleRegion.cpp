#include "game/modules/view/newPlayerInfos/TitleRegion.h"

#include <algorithm>

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<TitleRegion> TitleRegion::create() {
    auto r = std::make_shared<TitleRegion>();
    r->build();
    return r;
}

namespace {
// The level digits are drawn in cells wider than most figures: drawn closer, a level reads as one number.
constexpr double kLevelSpacing = -5;
// Kept on purpose for the maximum level too, rather than 2 closer: our digit cells carry wide margins, and at
// 2 the two figures of a level stand apart.
constexpr double kMaxLevelSpacing = kLevelSpacing;
}  // namespace

void TitleRegion::build() {
    title_ = UiFactory::creatTextField(this, 0, 0, 330, 44, "", 32, 0xFFFFFF, true);
    UiFactory::creatImage(this, 0, 52, UiFactory::texture("playerDetailLvIcon"));
    level_ = NumberFontUtil::getFontSprite("1", "playerLevel", kLevelSpacing);
    level_->setPosition(50, 50);
    addChild(level_);
    UiFactory::creatImage(this, 150, 56, UiFactory::texture("playerDetailMaxIcon"));
    UiFactory::creatImage(this, 200, 56, UiFactory::texture("playerDetailLVIcon"));
    maxLevel_ = NumberFontUtil::getFontSprite("1", "playerDetailNewLv", kMaxLevelSpacing);
    maxLevel_->setPosition(240, 54);
    addChild(maxLevel_);
    expLabel_ = UiFactory::creatTextField(this, 0, 96, 80, 30, LanguageBag::getWords(103061), 22, 0xC9D8EE);
    exp_ = UiFactory::creatTextField(this, 80, 96, 260, 30, "", 22, 0xFFFFFF, false, "left", "");
    exp_->setHtml(true);
    UiFactory::creatImage(this, 0, 130, UiFactory::texture("mainexptxt"));
    UiFactory::creatQuad(this, 60, 136, BAR_W, BAR_H, 1, 0x0B1730);
    fill_ = UiFactory::creatQuad(this, 60, 136, 1, BAR_H, 1, 0x36C46A);
    capBg_ = UiFactory::creatImage(this, 300, 20, UiFactory::texture("playerCapBg_0"));
    cap_ = NumberFontUtil::getFontSprite("0", "newCard", -18);
    cap_->setScale(0.5);
    addChild(cap_);
}

void TitleRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    if (!card_) return;
    auto p = card_->player();
    int quality = card_->quality();
    if (p && p->type == Player::TYPE_EXP)
        title_->setText("足球宝贝");
    else
        title_->setText(LanguageBag::getQualityStr(quality) + LanguageBag::getPostionStr(card_->position, false));
    NumberFontUtil::getFontSprite(std::to_string(card_->grade), "playerLevel", kLevelSpacing, level_);
    NumberFontUtil::getFontSprite(std::to_string(card_->maxLevel), "playerDetailNewLv", kMaxLevelSpacing, maxLevel_);
    // The current value darker than its label and the maximum.
    exp_->setText("<font color='#8fb0d6'>" + std::to_string(card_->exp) + "</font>/" + std::to_string(card_->maxExp));
    percent_ = card_->maxExp > 0 ? std::min(100, static_cast<int>(card_->exp * 100LL / card_->maxExp)) : 0;
    // Each refresh fills the bar again from empty.
    Juggler::main().removeTweens(fill_.get());
    fill_->setWidth(1);
    fill_->setVisible(percent_ > 0);
    if (percent_ > 0)
        Juggler::main()
            .tween(fill_, SECONDS_A_PERCENT * percent_)
            ->animate(TweenProperty::Width, BAR_W * percent_ / 100.0);
    if (auto t = UiFactory::texture("playerCapBg_" + std::to_string(quality))) capBg_->setTexture(t);
    NumberFontUtil::getFontSprite(std::to_string(card_->displayCapValue()), "newCard", -18, cap_);
    cap_->setPosition(capBg_->x() + (capBg_->width() - cap_->width()) / 2 + 25,
                      capBg_->y() + (capBg_->height() - cap_->height()) / 2);
}

}  // namespace dugout
