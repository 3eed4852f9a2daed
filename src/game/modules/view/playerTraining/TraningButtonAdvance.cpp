/*
 * Builds the upgrade button from stacked pictures and keeps its block slowly turning while the
 * button is enabled. A tap goes to onTap, which passes it to the stored click callback unless the
 * button is disabled. Disabling also dims the top picture and ends the block's tween; enabling
 * starts a fresh one.
 */
#include "game/modules/view/playerTraining/TraningButtonAdvance.h"

#include <cmath>

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<TraningButtonAdvance> TraningButtonAdvance::create(Callback<> click) {
    auto b = std::make_shared<TraningButtonAdvance>();
    b->click_ = std::move(click);
    UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture("trainingbg_12"));
    UiFactory::creatImage(b.get(), 10, 10, UiFactory::texture("trainingbg_11"));
    b->block_ = UiFactory::creatImage(b.get(), 75, 75, UiFactory::texture("trainingbg_21"));
    // With the pivot at its middle the block turns in place, centred on (75, 75).
    b->block_->setPivot(b->block_->width() / 2, b->block_->height() / 2);
    b->button_ = UiFactory::creatImage(b.get(), 25, 25, UiFactory::texture("trainingbg_14"), true);
    b->setName("training.upgrade");
    b->setOpenScale(0.95);
    b->clickFun = Callback<>(b, &TraningButtonAdvance::onTap);
    b->startTurning();
    return b;
}

// Clears the block's tweens first, so that enabling an already enabled button does not stack a
// second turn on the first.
void TraningButtonAdvance::startTurning() {
    Juggler::main().removeTweens(block_.get());
    // About half a radian a second, counted by the tween because the stored angle wraps.
    auto t = Juggler::main().tween(block_, 360);
    // At a value of 5 radians the remainder stores 5 - 2 * pi, about -1.28, which is the same
    // angle.
    t->animate([](Object&) { return 0.0; },
               [](Object& o, double v) { static_cast<DisplayObject&>(o).setRotation(std::remainder(v, 2 * M_PI)); },
               180);
    t->setDelay(1.2);
    t->setRepeatCount(0);
}

void TraningButtonAdvance::setEnabled(bool value) {
    enabled_ = value;
    button_->setAlpha(value ? 1 : 0.5);
    if (value) {
        startTurning();
    } else {
        Juggler::main().removeTweens(block_.get());
    }
}

void TraningButtonAdvance::onTap() {
    if (enabled_) click_();
}

}  // namespace dugout
