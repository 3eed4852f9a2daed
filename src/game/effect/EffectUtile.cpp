/*
 * Runs short tweens on the main juggler: a scale pop for opening, a shrink for closing, and a
 * flight of three picture copies that ends in a burst. The caller's callback is passed to the last
 * tween of the sequence, so follow-up work belongs there and not after the call, which returns at
 * once. The flight builds its own objects inside the given container and takes them out again as
 * their tweens complete.
 */
#include "game/effect/EffectUtile.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

void EffectUtile::openViewEffect1(const std::shared_ptr<DisplayObject>& target, const Callback<>& callback) {
    if (!target) return;
    // An opening or closing still under way would go on writing the scale against the new tween.
    Juggler::main().removeTweens(target.get());
    target->setScale(0);
    auto t = Juggler::main().tween(target, 0.2, Transition::EaseOutBack);
    t->scaleTo(1);
    if (callback) t->onComplete(callback);
}

void EffectUtile::closeViewEffect1(const std::shared_ptr<DisplayObject>& target, const Callback<>& callback) {
    if (!target) return;
    Juggler::main().removeTweens(target.get());
    auto t = Juggler::main().tween(target, 0.2);
    t->scaleTo(0);
    if (callback) t->onComplete(callback);
}

void EffectUtile::ghost(const std::string& targetTexture, const std::shared_ptr<DisplayObjectContainer>& container,
                        double originalX, double originalY, double targetX, double targetY,
                        const Callback<>& callback) {
    auto tex = AssetManager::main().findTexture(targetTexture);
    // With no picture or nowhere to show it the flight is skipped, but the callback still runs so
    // that the caller's sequence goes on.
    if (!tex || !container) {
        if (callback) callback();
        return;
    }
    constexpr double kFlight = 0.75;
    for (int i = 0; i < 3; ++i) {
        // Each copy is a holder that carries the picture by its top-left corner; the picture itself turns
        // about its centre while the holder flies at an even rate and shrinks from twice the size.
        auto holder = std::make_shared<Sprite>();
        holder->setTouchable(false);
        holder->setPosition(originalX, originalY);
        holder->setScale(2);
        // The copies trail off at alpha 1, 0.7 and 0.4.
        holder->setAlpha(1 - 0.3 * i);
        // Hidden until its own delay has passed; otherwise the later copies would sit at the start
        // point waiting.
        holder->setVisible(false);
        auto image = std::make_shared<Image>(tex);
        image->setPivot(image->quadWidth() / 2, image->quadHeight() / 2);
        // Pivot and position are the same half size, so the picture turns about its centre while
        // its corner stays on the holder's origin.
        image->setPosition(image->quadWidth() / 2, image->quadHeight() / 2);
        holder->addChild(image);
        container->addChild(holder);

        auto turn = Juggler::main().tween(image, kFlight / 6);
        // Six passes of 0.125 s fill the 0.75 s flight, narrowing to a tenth of the width and
        // widening again in turn. The delay equals that of the holder's flight, which keeps the
        // two in step.
        turn->setDelay(0.1 * i).setRepeatCount(6).setReverse(true);
        turn->animate(TweenProperty::ScaleX, 0.1);
        turn->onComplete(Callback<>::bind(image, [image] { image->removeFromParent(true); }));

        auto fly = Juggler::main().tween(holder, kFlight);
        fly->setDelay(0.1 * i);
        fly->moveTo(targetX, targetY).scaleTo(1);
        fly->onStart(Callback<>::bind(holder, [holder] { holder->setVisible(true); }));
        bool first = i == 0;
        fly->onComplete(Callback<>::bind(holder, [holder, first, tex, container, targetX, targetY, callback] {
            holder->removeFromParent(true);
            // The first copy lands at 0.75 s, the others at 0.85 s and 0.95 s; one burst and one
            // callback serve all three.
            if (!first) return;
            auto burst = std::make_shared<Image>(tex);
            burst->setPivot(burst->quadWidth() / 2, burst->quadHeight() / 2);
            burst->setTouchable(false);
            burst->setPosition(targetX, targetY);
            container->addChild(burst);
            auto grow = Juggler::main().tween(burst, 1.0 / 6);
            grow->scaleTo(2).fadeTo(0);
            // The callback waits for the burst to fade, about 0.92 s after the start.
            grow->onComplete(Callback<>::unowned([burst, callback] {
                burst->removeFromParent(true);
                if (callback) callback();
            }));
        }));
    }
}

}  // namespace dugout
