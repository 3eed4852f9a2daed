#include "game/modules/view/slot/SlotTrigger.h"

#include <algorithm>
#include <cmath>

#include "game/events/EventDrive.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr double kFootY = 150;  // the rod's foot at rest, on the shade
constexpr double kTopY = 20;    // the knob's top at rest
constexpr double kAxisX = SlotTrigger::kW / 2;
}  // namespace

std::shared_ptr<SlotTrigger> SlotTrigger::create() {
    auto lever = std::make_shared<SlotTrigger>();
    auto* l = lever.get();
    lever->setName("lever");
    lever->base_ = UiFactory::creatImage(l, 0, kFootY + 20, UiFactory::texture("slotMachineRockerBg"), true);
    lever->shade_ = UiFactory::creatImage(l, 0, 0, UiFactory::texture("slotMacineRockerShade"), true);
    lever->rod_ = UiFactory::creatImage(l, 0, 0, UiFactory::texture("slotMachineRocker"), true);
    lever->ball_ = UiFactory::creatImage(l, 0, 0, UiFactory::texture("slotMachineRockerBall"), true);
    lever->ball_->setName("knob");
    lever->ballW_ = lever->ball_->width();
    lever->ballH_ = lever->ball_->height();
    lever->rodW_ = lever->rod_->width();
    lever->rodH_ = lever->rod_->height();
    lever->shadeW_ = lever->shade_->width();
    lever->base_->setX(kAxisX - lever->base_->width() / 2);
    lever->redraw(0);
    lever->setTouchable(true);
    lever->addEventListener(Event::kTouch, EventListener(lever, &SlotTrigger::onTouch));
    Juggler::main().add(lever);
    return lever;
}

void SlotTrigger::redraw(double d) {
    // The knob drops by d and grows; the rod's foot drops by a tenth as far, and the rod runs from the
    // foot to the knob, shortening and then pointing down once the knob has passed it.
    const double scale = 1 + maxScale * d / triigerPointY;
    const double foot = kFootY + d / triigerPointY * kRodFootDrop;
    const double knobMid = kTopY + ballH_ / 2 + d;
    ball_->setScale(scale);
    ball_->setPosition(kAxisX - ballW_ * scale / 2, knobMid - ballH_ * scale / 2);
    const double length = foot - knobMid;
    rod_->setX(kAxisX - rodW_ / 2);
    rod_->setScaleY(std::max(std::abs(length), 1.0) / std::max(rodH_, 1.0));
    rod_->setY(length >= 0 ? knobMid : foot);
    shade_->setPosition(kAxisX - shadeW_ / 2, foot - shade_->height() / 2);
}

void SlotTrigger::press(double y) {
    if (springing_) return;
    down_ = true;
    start_ = y;
    // A tap without a move springs back at once.
    current_ = 0;
}

void SlotTrigger::move(double y) {
    if (springing_ || !down_) return;
    current_ = y;
    const double d = current_ - start_;
    if (d < 0) return;
    if (d >= triigerPointY) {
        armed_ = true;
        return;
    }
    armed_ = false;
    redraw(d);
}

void SlotTrigger::release() {
    if (springing_ || !down_) return;
    down_ = false;
    if (armed_) EventDrive::doEvent(SlotManager::SLOT_TRIGGERED);
    springing_ = true;
}

void SlotTrigger::advanceTime(double) {
    if (!springing_) return;
    current_ = std::max(0.0, current_ - kSpringStep);
    const double d = current_ - start_;
    // On the way back the lever disarms as any move below the mark does.
    if (d >= 0 && d < triigerPointY) {
        armed_ = false;
        redraw(d);
    } else if (d < 0) {
        armed_ = false;
        redraw(0);
    }
    if (current_ <= 0) {
        current_ = 0;
        springing_ = false;
        armed_ = false;
        redraw(0);
    }
}

void SlotTrigger::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* touch = te->getTouch(*this);
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began: press(touch->globalY); break;
        case TouchPhase::Moved: move(touch->globalY); break;
        case TouchPhase::Ended: release(); break;
        default: break;
    }
}

void SlotTrigger::onDispose() {
    Juggler::main().remove(this);
    Sprite::onDispose();
}

}  // namespace dugout
