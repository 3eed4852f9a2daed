/*
 * Runs a repeating call that adds ring images, each of which grows, fades and removes itself.
 * next_ holds that call and also serves as the playing flag, so play() and stop() must keep it in
 * step.
 */
#include "game/modules/view/login/ShadowAnimation.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

ShadowAnimation::ShadowAnimation(std::string typeName) : typeName_(std::move(typeName)) {
    setName("ring_" + typeName_);
    setTouchable(false);
    setVisible(false);
}

void ShadowAnimation::play() {
    if (next_) return;
    setVisible(true);
    next_ = Juggler::main().delayCall(Callback<>(this, &ShadowAnimation::spawn), kLife / shadowCount, 0);
    // The delayed call first fires after 6 / 3 = 2 seconds, so the first ring is made here.
    spawn();
}

void ShadowAnimation::stop() {
    setVisible(false);
    if (next_) Juggler::main().remove(next_.get());
    next_.reset();
}

void ShadowAnimation::spawn() {
    // Off the screen the cycle spawns nothing more.
    if (!stage()) return;
    auto ring = UiFactory::creatImage(this, 0, 0, UiFactory::texture(typeName_ + "Shadow"));
    // The pivot at the bottom centre keeps the ring's foot in place while it grows.
    ring->setPivot(ring->width() / 2, ring->height());
    std::weak_ptr<Image> weak = ring;
    Juggler::main().tween(ring, kLife)->scaleTo(1.2).fadeTo(0).onComplete(Callback<>::bind(ring, [weak] {
        if (auto r = weak.lock()) r->removeFromParent(true);
    }));
}

}  // namespace dugout
