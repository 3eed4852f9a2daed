/*
 * Plays the greeting's entry tween and lets a touch close the view only after it. initView starts
 * the sign at scale 0, the tween's completion sets landed_, and onTouch ignores touches until
 * then.
 */
#include "game/modules/view/wordCircuit/OpenNewCircuitView.h"

#include <numbers>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"

namespace dugout {

OpenNewCircuitView::OpenNewCircuitView() : BaseView(UIType::OPEN_NEWCIRCUIT_VIEW) {
    addAtlas("OpenNewCircuitResource");
    isDestroyAts = true;
}

void OpenNewCircuitView::initView() {
    CareerFrame::addShade(*this);
    sign_ = std::make_shared<Sprite>();
    sign_->setTouchable(false);
    // The images hang around the sprite's origin at negative offsets, so the sign grows and turns
    // about that point.
    sign_->setPosition(568, 320);
    UiFactory::creatImage(sign_.get(), -260, -260, UiFactory::texture("openNewCircuitRays"));
    UiFactory::creatImage(sign_.get(), -280, -80, UiFactory::texture("openNewCircuitImg1"));
    sign_->setName("newCircuit.sign");
    addChild(sign_);
    sign_->setScale(0);
    auto t = Juggler::main().tween(sign_, 0.4);
    t->scaleTo(1).rotateTo(-2 * std::numbers::pi);
    t->onComplete(Callback<>::bind(this, [this] {
        // The tween ends at one full turn, -2 pi, which looks the same as 0; the reset leaves a
        // plain angle.
        sign_->setRotation(0);
        landed_ = true;
    }));
    addEventListener(Event::kTouch, EventListener(this, &OpenNewCircuitView::onTouch));
}

void OpenNewCircuitView::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || !te->getTouch(*this, TouchPhase::Ended) || !landed_) return;
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

}  // namespace dugout
