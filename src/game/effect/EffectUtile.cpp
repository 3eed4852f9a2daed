#include "game/effect/EffectUtile.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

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

}  // namespace dugout
