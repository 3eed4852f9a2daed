#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

std::shared_ptr<FragmentPanel> FragmentPanel::create(const Player& player, int count) {
    auto p = std::make_shared<FragmentPanel>();
    auto* s = p.get();
    p->bg_ = UiFactory::creatImage(s, 0, 0, UiFactory::texture("fragment_bg_" + std::to_string(player.quality)));
    p->portrait_ = ImageL::getInstance(PictureName::url(PictureName::portrait(player.logoId)));
    p->portrait_->setPosition(10, 22);
    p->portrait_->setTouchable(false);
    p->addChild(p->portrait_);
    p->icon_ = UiFactory::creatImage(s, 2, 110, UiFactory::texture("fragmenticon"));
    p->name_ = UiFactory::creatTextField(s, 12, 140, 125, 40, player.name, 24, 0xFFFFFF, true, "center", "");
    p->name_->setVAlign(VAlign::Top);
    p->name_->setAutoScale(true);
    if (count > 1) {
        // In the card's top band, right of centre, above the portrait: our portraits fill their square to its
        // foot, and at (95, 110) the count printed over the footballer's chin and collar. Shrunk to stay on
        // the card, whose frame is narrower than the text's box.
        p->count_ =
            UiFactory::creatTextField(s, 84, 0, 58, 22, "X" + std::to_string(count), 20, 0x000000, true, "right");
        p->count_->setVAlign(VAlign::Top);
        p->count_->setAutoScale(true);
    }
    return p;
}

void FragmentPanel::render(Painter& painter) {
    // The scale the card is drawn at on the stage: its own and its parents', the stage's root aside.
    double drawn = scaleY();
    for (const DisplayObjectContainer* up = rawParent(); up && up->rawParent(); up = up->rawParent())
        drawn *= up->scaleY();
    if (name_ && (drawn != fittedScale_ || name_->text() != fittedName_)) fitName(drawn);
    BaseSprint::render(painter);
}

void FragmentPanel::fitName(double drawn) {
    // The name reads at 12 px on the stage at least, wherever the card is drawn small: set larger on the card,
    // it stays on one line while shrinking to the box's width keeps it so, and otherwise takes two close-set
    // lines over the foot of the portrait, ending on the card.
    constexpr double kNameSize = 24, kReadable = 12, kNameX = 12, kNameY = 140, kNameW = 125, kOneLineH = 40;
    constexpr double kTwoLinesFoot = 189;
    fittedScale_ = drawn;
    fittedName_ = name_->text();
    const double size = drawn > 0 ? std::max(kNameSize, std::ceil(kReadable / drawn)) : kNameSize;
    name_->setFontSize(static_cast<float>(size));
    name_->setWordWrap(false);
    name_->setLeading(0);
    name_->setSize(kNameW, kOneLineH);
    name_->setPosition(kNameX, kNameY);
    if (drawn <= 0 || size * name_->layout().scale() * drawn >= kReadable) return;
    const double height = std::ceil(size * 2.6);
    name_->setWordWrap(true);
    name_->setLeading(static_cast<float>(-0.3 * size));
    name_->setSize(kNameW, height);
    name_->setPosition(kNameX, kTwoLinesFoot - height);
}

void FragmentPanel::clear() {
    if (portrait_) portrait_->removeFromParent(true);
    portrait_.reset();
}

void FragmentPanel::onDispose() {
    clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
