#include "game/modules/view/wordCircuit/CircuitItem.h"

#include "game/core/Config.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

CircuitItem::CircuitItem() {
    setPivotX(150);
    setPivotY(270);
}

void CircuitItem::update(const std::shared_ptr<Circuit>& stage, const std::optional<TeamCircuit>& record, bool open) {
    data = stage;
    teamdata = record;
    isOpen = open;
    removeChildren(0, -1, true);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitImg_8"), true);
    name_ =
        UiFactory::creatTextField(this, 10, 22, 280, 34, stage ? stage->teamName : "", 28, 0xFFFFFF, true, "center");
    logo_ = ImageL::getInstance(CareerFrame::crestUrl(113));
    logo_->setPosition(90, 76);
    addChild(logo_);
    cap_ = UiFactory::creatTextField(this, 10, 214, 280, 32, "", 26, 0xFFE27A, true, "center");
    win_ = UiFactory::creatImage(this, 176, -14, UiFactory::texture("circuitWin"));
    win_->setVisible(record.has_value());
    lock_ = UiFactory::creatImage(this, 102, 90, UiFactory::texture("circuitImg_3"));
    lock_->setVisible(!open);
    for (int i = 0; i < 3; ++i) {
        stars_[i] = UiFactory::creatImage(this, 74 + i * 52, 262, UiFactory::texture("circuitImg_2"));
        stars_[i]->setVisible(record && i < record->star);
    }
    // The resting text lies over the dimmed crest; a dark band under it keeps it readable.
    restBand_ = UiFactory::creatQuad(this, 30, 120, 240, 44, 0.72, 0x0B1428);
    restBand_->setVisible(false);
    rest_ = UiFactory::creatTextField(this, 10, 122, 280, 40, "休战中...", 32, 0xFF9E9E, true, "center");
    limit_ = UiFactory::creatTextField(this, 10, 312, 280, 30, "", 22, 0xCFE0FF, false, "center");
    rest_->setVisible(false);
    limit_->setVisible(false);
    if (!stage) return;
    if (!open) {
        cap_->setVisible(false);
        logo_->removeFromParent(true);
        logo_.reset();
        return;
    }
    cap_->setText(LanguageBag::getWords(101544) + " " + std::to_string(stage->teamCap));
    logo_->updateTextureByUrl(CareerFrame::crestUrl(stage->teamLogoId));
    if (isResting()) {
        logo_->setAlpha(0.5);
        restBand_->setVisible(true);
        rest_->setVisible(true);
        limit_->setVisible(true);
        limit_->setText("每日最多可挑战" + std::to_string(stage->pkCountDay) + "次");
    }
}

void CircuitItem::onDispose() {
    data.reset();
    if (logo_) logo_->dispose();
    logo_.reset();
    NBListItem::onDispose();
}

}  // namespace dugout
