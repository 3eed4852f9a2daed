#include "game/effect/EffectUtile.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace dugout {

void EffectUtile::openViewEffect1(const std::shared_ptr<DisplayObject>& target, const Callback<>& callback) {
    if (!target) return;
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

void EffectUtile::ghost(const std::string& textureName, const std::shared_ptr<DisplayObjectContainer>& container,
                        double startX, double startY, double targetX, double targetY, const Callback<>& callback) {
    auto tex = AssetManager::main().findTexture(textureName);
    if (!tex || !container) {
        if (callback) callback();
        return;
    }
    const double alphas[] = {1, 0.7, 0.4};
    for (int i = 0; i < 3; ++i) {
        auto copy = std::make_shared<Image>(tex);
        copy->setPivot(copy->quadWidth() / 2, copy->quadHeight() / 2);
        copy->setPosition(startX, startY);
        copy->setScale(2);
        copy->setAlpha(alphas[i]);
        copy->setVisible(false);
        container->addChild(copy);
        auto fly = Juggler::main().tween(copy, 0.75, Transition::EaseIn);
        fly->setDelay(0.1 * i);
        fly->moveTo(targetX, targetY).scaleTo(1);
        int frame = 0;
        // The copies flicker on their way.
        fly->onStart(Callback<>::bind(copy, [copy] { copy->setVisible(true); }));
        fly->onUpdate(Callback<>::bind(copy, [copy, frame]() mutable { copy->setVisible(++frame % 4 != 0); }));
        bool first = i == 0;
        fly->onComplete(Callback<>::bind(copy, [copy, first, tex, container, targetX, targetY, callback] {
            copy->removeFromParent(true);
            if (!first) return;
            auto flash = std::make_shared<Image>(tex);
            flash->setPivot(flash->quadWidth() / 2, flash->quadHeight() / 2);
            flash->setPosition(targetX, targetY);
            container->addChild(flash);
            auto grow = Juggler::main().tween(flash, 1.0 / 6);
            grow->scaleTo(2).fadeTo(0);
            grow->onComplete(Callback<>::unowned([flash, callback] {
                flash->removeFromParent(true);
                if (callback) callback();
            }));
        }));
    }
}

}  // namespace dugout
