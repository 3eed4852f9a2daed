/*
 * Draws the arena's two kinds of list entry: a rival's card for the carousel and a row of the
 * ranking. Both build their nodes once in the constructor, and update only swaps texts, textures
 * and visibility. The rival's card also takes its place in the carousel through placed, and layOut
 * then shifts its content into the part that neighbouring cards leave uncovered.
 */
#include "game/modules/view/arena/ArenaItem.h"

#include <algorithm>
#include <tuple>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/NBList.h"

namespace dugout {

namespace {
constexpr int kPoints = 101520;
}

ArenaItem::ArenaItem() {
    // The carousel scales a card about its middle.
    setPivotX(WIDTH / 2);
    setPivotY(HEIGHT / 2);
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("arenaImg_2"), true);
    logo_ = ImageL::getInstance();
    logo_->setScale(0.8);
    logo_->setPosition(WIDTH / 2 - 48, 46);
    logo_->setTouchable(true);
    addChild(logo_);
    name_ = UiFactory::creatTextField(this, 10, 166, WIDTH - 20, 36, "", 26, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    label_ = UiFactory::creatTextField(this, 10, 214, WIDTH - 20, 26, LanguageBag::getWords(101544), 20, 0xCFE0FF,
                                       false, "center");
    label_->setAutoScale(true);
    cap_ = UiFactory::creatTextField(this, 10, 240, WIDTH - 20, 36, "", 28, 0xFFE27A, true, "center");
    win_ = UiFactory::creatImage(this, WIDTH - 104, 8, UiFactory::texture("arenaImg_1"));
    win_->setVisible(false);
    cap_->setAutoScale(true);
}

void ArenaItem::placed(double offset, int gap, double drawnFrom, double drawnTo) {
    offset_ = offset;
    gap_ = gap;
    drawnFrom_ = drawnFrom;
    drawnTo_ = drawnTo;
    layOut();
}

// The card a gap nearer the centre is drawn over this one: beside the centre the crest, the name and the
// strength gather in the part that stays in sight, or they would be cut at the front card's edge (a name
// read "海风耶", a strength "4016").
void ArenaItem::layOut() {
    // The span is in the card's own unscaled units, from 0 to WIDTH when nothing covers it. It
    // depends on scaleX() as it is now, so the scale has to be set before placed is called.
    std::tie(shownLo_, shownHi_) = NBList::shownSpan(WIDTH, scaleX(), offset_, gap_, drawnFrom_, drawnTo_);
    const double w = shownHi_ - shownLo_, mid = (shownLo_ + shownHi_) / 2;
    // A fully shown card, with half a unit allowed for rounding, keeps the constructor's margin of
    // 10; a covered one uses 4 to save room for text. A visible part from 0 to 100 gives left 4
    // and inner 92. A part narrower than 8 gives width 0, not a negative one.
    const double margin = w >= WIDTH - 0.5 ? 10 : 4, inner = std::max(0.0, w - 2 * margin), left = shownLo_ + margin;
    // The crest is centred on the visible part and kept inside it, with 96 reserved for its width.
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow: for a span of 0 to 80 both bounds are 0 and the crest stands at 0.
    logo_->setX(std::clamp(mid - 48, shownLo_, std::max(shownLo_, shownHi_ - 96)));
    name_->setPosition(left, 166);
    name_->setSize(inner, 36);
    label_->setPosition(left, 214);
    label_->setSize(inner, 26);
    cap_->setPosition(left, 240);
    cap_->setSize(inner, 36);
    // The win mark follows the right edge of the visible part, but never starts left of it.
    win_->setX(std::max(shownLo_, shownHi_ - 104));
}

const char* ArenaItem::backgroundOf(int at) {
    if (at >= 0 && at <= 2) return "arenaImg_3";
    if (at == 3 || at == 4) return "arenaImg_4";
    // Any other position, negative ones included, gets the background the constructor starts with.
    return "arenaImg_2";
}

void ArenaItem::update(const Rival& value, int at) {
    data = value;
    index = at;
    bg_->setTexture(UiFactory::texture(backgroundOf(at)));
    name_->setText(value.teamName);
    cap_->setText(std::to_string(value.cap));
    // Set on every update in both directions, so an entry reused for another rival does not keep
    // the old mark.
    win_->setVisible(value.result == Rival::RIVAL_RESULT_WIN);
    logo_->updateTextureByUrl(CareerFrame::crestUrl(value.teamLogo));
}

bool ArenaItem::winMarkShown() const {
    return win_ && win_->visible();
}

void ArenaItem::onDispose() {
    data.reset();
    // The crest is cleared while it is still a child of the card, before the children are removed.
    if (logo_) logo_->clear();
    removeChildren(0, -1, true);
    NBListItem::onDispose();
}

ArenaRankItem::ArenaRankItem() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("arenaRankBg"));
    rank_ = UiFactory::creatTextField(this, 8, 20, 80, 36, "", 26, 0xFFE27A, true, "center");
    name_ = UiFactory::creatTextField(this, 92, 8, 170, 32, "", 22, 0xFFFFFF, true);
    name_->setAutoScale(true);
    points_ = UiFactory::creatTextField(this, 92, 40, 170, 28, "", 20, 0x9FE6FF);
}

void ArenaRankItem::update(const Athletics& value) {
    // The title follows the number directly, without a separator.
    rank_->setText(std::to_string(value.rank) + Athletics::title(value.rank));
    name_->setText(value.teamName);
    points_->setText(std::to_string(value.tacticalIntegral) + LanguageBag::getWords(kPoints));
}

}  // namespace dugout
