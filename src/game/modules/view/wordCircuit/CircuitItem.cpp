#include "game/modules/view/wordCircuit/CircuitItem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/core/Config.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/NBList.h"
#include "platform/text/TextField.h"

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
        // An open stage shows the three stars it can earn as unlit slots under the ones it has.
        starSlots_[i] = UiFactory::creatImage(this, 74 + i * 52, 262, UiFactory::texture("circuitStarSlot"));
        starSlots_[i]->setVisible(stage && open);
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
    limit_->setWordWrap(true);
    if (stage && !open) {
        cap_->setVisible(false);
        logo_->removeFromParent(true);
        logo_.reset();
    } else if (stage) {
        logo_->updateTextureByUrl(CareerFrame::crestUrl(stage->teamLogoId));
        if (isResting()) {
            logo_->setAlpha(0.5);
            restBand_->setVisible(true);
            rest_->setVisible(true);
            limit_->setVisible(true);
            limit_->setText("每日最多可挑战" + std::to_string(stage->pkCountDay) + "次");
        }
    }
    layOut();
}

void CircuitItem::placed(double offset, int gap, double drawnFrom, double drawnTo) {
    offset_ = offset;
    gap_ = gap;
    drawnFrom_ = drawnFrom;
    drawnTo_ = drawnTo;
    layOut();
}

void CircuitItem::layOut() {
    // The card a gap nearer the centre is drawn over this one, so beside the centre only the card's outer part
    // shows: its name, crest, strength, badge and stars gather there, or they would be cut at the neighbour's
    // edge (a name read "钢" or "狮").
    std::tie(shownLo_, shownHi_) = NBList::shownSpan(kWidth, scaleX(), offset_, gap_, drawnFrom_, drawnTo_);
    if (!name_) return;
    const double w = shownHi_ - shownLo_, mid = (shownLo_ + shownHi_) / 2;
    const bool whole = w >= kWidth - 0.5;
    const double margin = whole ? 10 : 4, inner = std::max(0.0, w - 2 * margin), left = shownLo_ + margin;
    name_->setPosition(left, 22);
    name_->setSize(inner, 34);
    if (logo_) logo_->setX(mid - 60);
    lock_->setX(mid - 48);
    win_->setX(shownHi_ - 124);
    // Narrowed, the day's limit takes two lines: the strength and the stars rise a little to make room.
    const double rise = whole ? 0 : 10;
    cap_->setPosition(left, 214 - rise);
    cap_->setSize(inner, 32);
    // Beside the centre the strength is the figure alone; the label does not fit the part in sight.
    if (data && isOpen) {
        const std::string figure = std::to_string(data->teamCap);
        cap_->setText(whole ? LanguageBag::getWords(101544) + " " + figure : figure);
    }
    constexpr double kStar = 44;
    const double step = std::min(52.0, std::max(0.0, (inner - kStar) / 2));
    for (int i = 0; i < 3; ++i) {
        stars_[i]->setPosition(mid - kStar / 2 + (i - 1) * step, 262 - rise);
        starSlots_[i]->setPosition(stars_[i]->x(), stars_[i]->y());
    }
    const double band = std::min(240.0, inner);
    restBand_->setPosition(mid - band / 2, 120);
    restBand_->setSize(band, 44);
    rest_->setPosition(left, 122);
    rest_->setSize(inner, 40);
    rest_->setAutoScale(!whole);
    limit_->setPosition(left, whole ? 312 : 296);
    limit_->setSize(inner, whole ? 30 : 66);
}

void CircuitItem::onDispose() {
    data.reset();
    if (logo_) logo_->dispose();
    logo_.reset();
    NBListItem::onDispose();
}

}  // namespace dugout
