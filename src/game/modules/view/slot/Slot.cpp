/*
 * Slides a strip of digit images behind a clipped window and reads the digit back from its offset.
 * start() repeats a fast turn over the lower copy of the digits, stopTo() just notes the score,
 * and onStep() swaps the turn for a slowing tween once five turns are done and a score is there.
 * stopped() then sends SLOT_STOP. stopTo() has to come after start(), which clears the mark that a
 * score is known.
 */
#include "game/modules/view/slot/Slot.h"

#include <algorithm>
#include <cmath>

#include "game/events/EventDrive.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<Slot> Slot::create() {
    auto reel = std::make_shared<Slot>();
    UiFactory::creatImage(reel.get(), 0, 0, UiFactory::texture("scoreFrame"), false, kW, kH);
    auto window = std::make_shared<Sprite>();
    window->setPosition(0, kWindowTop);
    window->setClipRect(Rectangle{0, 0, kW, kWindowH});
    reel->addChild(window);
    reel->strip_ = std::make_shared<Sprite>();
    window->addChild(reel->strip_);
    auto digit0 = UiFactory::texture("slotMainInfo0");
    const double digitH = digit0 ? digit0->height() : kWindowH;
    const double digitW = digit0 ? digit0->width() : 60;
    reel->pitch_ = digitH + kDigitGap;
    // From the top: 9 down to 0, then 9 down to 0 again.
    for (int j = 0; j < 20; ++j) {
        const int digit = 9 - j % 10;
        UiFactory::creatImage(reel->strip_.get(), (kW - digitW) / 2, j * reel->pitch_ + (kWindowH - digitH) / 2,
                              UiFactory::texture("slotMainInfo" + std::to_string(digit)));
    }
    reel->setStripPosition(kRest);
    return reel;
}

void Slot::setStripPosition(double p) {
    position_ = p;
    // Position -9 + k shows the lower copy's k, position k + 1 the upper copy's k.
    strip_->setY((p - 10) * pitch_);
}

int Slot::shownDigit() const {
    // Position 6 gives row 4, digit 5, and so does position -4 with row 14. Adding 10 keeps the
    // remainder from going negative past position 10.
    const int j = static_cast<int>(std::lround(10 - position_));
    return 9 - ((j % 10) + 10) % 10;
}

void Slot::start() {
    if (spinning_) return;
    dropTween();
    setStripPosition(kRest);
    canStop_ = false;
    stopping_ = false;
    spinning_ = true;
    cycles_ = kCycles;
    auto self = sharedFrom(this);
    auto get = [](Object& o) { return static_cast<Slot&>(o).position_; };
    auto set = [](Object& o, double v) { static_cast<Slot&>(o).setStripPosition(v); };
    // From -9 to 0 the window passes rows 19 to 10, digits 0 to 9. The turn has to go on until
    // onStep() drops it, as the score may come late.
    tween_ = Juggler::main().tween(self, kTurn);
    tween_->animate(get, set, 0).setRepeatCount(0);
    tween_->onRepeat(Callback<>(this, &Slot::onRepeat));
    tween_->onUpdate(Callback<>(this, &Slot::onStep));
}

void Slot::stopTo(int score) {
    score_ = std::clamp(score, 0, 9);
    canStop_ = true;
}

void Slot::onRepeat() {
    if (cycles_ > 0) --cycles_;
}

void Slot::onStep() {
    if (stopping_ || cycles_ > 0 || !canStop_) return;
    stopping_ = true;
    cycles_ = kCycles;
    dropTween();
    auto get = [](Object& o) { return static_cast<Slot&>(o).position_; };
    auto set = [](Object& o, double v) { static_cast<Slot&>(o).setStripPosition(v); };
    tween_ = Juggler::main().tween(sharedFrom(this), kStopTime, Transition::EaseOut);
    // The turn leaves the strip between -9 and 0 and the target lies between 1 and 10, so it never
    // runs backwards: score 5 ends at position 6.
    tween_->animate(get, set, score_ + 1);
    tween_->onComplete(Callback<>(this, &Slot::stopped));
}

void Slot::stopped() {
    tween_.reset();
    // Both flags fall before the event, so that a listener can start the reel again at once.
    spinning_ = false;
    stopping_ = false;
    EventDrive::doEvent(SLOT_STOP);
}

void Slot::rest() {
    dropTween();
    spinning_ = false;
    stopping_ = false;
    canStop_ = false;
    setStripPosition(kRest);
}

void Slot::dropTween() {
    if (!tween_) return;
    // Disposed, a tween replaced from inside its own step moves the strip no further.
    Juggler::main().remove(tween_.get());
    tween_->dispose();
    tween_.reset();
}

void Slot::onDispose() {
    dropTween();
    Sprite::onDispose();
}

}  // namespace dugout
