/*
 * Shows numbers as pictures, each looked up by a prefix with the number appended. CountDown runs
 * itself: start draws the first number and arms a one-second timer, and tick swaps the picture
 * until the count ends in disposal. PkOverCountDown keeps no clock and animates whichever number
 * play is given.
 */
#include "game/modules/view/pk/fighting/eventClew/CountDown.h"

#include "game/modules/view/pk/PKDraw.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

CountDown::CountDown(std::string prefix, int seconds, double x, double y)
    : prefix_(std::move(prefix)), number_(seconds) {
    setTouchable(false);
    setPosition(x, y);
}

void CountDown::start() {
    image_ = pkdraw::image(this, prefix_ + std::to_string(number_));
    timer_ = Juggler::main().delayCall(Callback<>(this, &CountDown::tick), 1.0, 0);
}

void CountDown::tick() {
    // Starting from 3, the first two ticks show 2 and 1, and the third reaches 0 and disposes. A
    // missing texture ends the count early in the same way.
    --number_;
    auto t = number_ >= 1 ? pkdraw::texture(prefix_ + std::to_string(number_)) : nullptr;
    if (!t || !image_) {
        dispose();
        return;
    }
    image_->setTexture(t);
    image_->readjustSize();
}

void CountDown::onDispose() {
    if (timer_) Juggler::main().remove(timer_.get());
    removeFromParent();
    Sprite::onDispose();
}

PkOverCountDown::PkOverCountDown(std::string prefix) : prefix_(std::move(prefix)) {
    setTouchable(false);
}

void PkOverCountDown::play(int n) {
    auto t = pkdraw::texture(prefix_ + std::to_string(n));
    if (!t) return;
    shown_ = n;
    if (!number_) {
        pkdraw::image(this, "countdownBg", -115, -150);
        number_ = std::make_shared<Image>(t);
        addChild(number_);
    } else {
        number_->setTexture(t);
        number_->readjustSize();
    }
    // Set again for each texture, since number pictures may differ in size; the number then
    // shrinks about this sprite's own origin.
    number_->setPivot(number_->quadWidth() / 2, number_->quadHeight() / 2);
    number_->setScale(4);
    auto& j = Juggler::main();
    std::weak_ptr<PkOverCountDown> weak = sharedFrom(this);
    j.tween(number_, 0.2, Transition::EaseOut)->scaleTo(1).onComplete(Callback<>::bind(sharedFrom(this), [weak, t] {
        auto self = weak.lock();
        auto parent = self ? self->parent() : nullptr;
        if (!parent) return;
        auto echo = std::make_shared<Image>(t);
        echo->setPivot(echo->quadWidth() / 2, echo->quadHeight() / 2);
        echo->setPosition(self->x(), self->y());
        echo->setAlpha(0.5);
        echo->setTouchable(false);
        // The echo belongs to the parent, so it can finish its 0.3 s fade even if this sprite is
        // disposed meanwhile.
        parent->addChild(echo);
        std::weak_ptr<Image> we = echo;
        Juggler::main().tween(echo, 0.3)->scaleTo(2).fadeTo(0).onComplete(Callback<>::bind(echo, [we] {
            if (auto e = we.lock()) e->removeFromParent(true);
        }));
    }));
}

void PkOverCountDown::onDispose() {
    if (number_) Juggler::main().removeTweens(number_.get());
    removeFromParent();
    Sprite::onDispose();
}

}  // namespace dugout
