#include "game/pdparticle/ParticleEffect.h"

#include "game/core/Config.h"
#include "game/uiComponent/ResourceFileLoader.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"

namespace dugout {

std::shared_ptr<ParticleEffect> ParticleEffect::create(const std::shared_ptr<DisplayObjectContainer>& parent,
                                                       const std::string& xmlName, const std::string& textureName,
                                                       double ex, double ey, double playTime) {
    auto e = std::make_shared<ParticleEffect>();
    e->parent_ = parent;
    e->textureName_ = textureName;
    e->playTime_ = playTime;
    e->emitterX_ = ex;
    e->emitterY_ = ey;
    // Held until it ends, as a burst that nobody keeps must still finish.
    e->self_ = e;
    // The descriptions ship with the client; a storage copy is never looked for.
    std::string url = Config::curResourceUrl() + "/buildAssets/particle/" + xmlName + ".pex";
    ResourceFileLoader::load(url, Callback<const std::vector<std::uint8_t>&>(e, &ParticleEffect::onLoaded),
                             Callback<>(e, &ParticleEffect::onFailed));
    return e;
}

void ParticleEffect::onLoaded(const std::vector<std::uint8_t>& bytes) {
    if (!wanted_) return;
    auto parent = parent_.lock();
    auto texture = AssetManager::main().findTexture(textureName_);
    std::string error;
    auto config =
        ParticleConfig::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!parent || !texture || !config) {
        if (!config) log::warn("ui", "particle description unreadable: {}", error);
        finish();
        return;
    }
    system_ = std::make_shared<ParticleSystem>(*config, texture);
    system_->setPosition(x_, y_);
    system_->setEmitter(emitterX_, emitterY_);
    system_->onComplete.add(Callback<>(this, &ParticleEffect::finish));
    parent->addChild(system_);
    Juggler::main().add(system_);
    system_->start(playTime_);
}

void ParticleEffect::onFailed() {
    finish();
}

void ParticleEffect::changXY(double x, double y) {
    x_ = x;
    y_ = y;
    if (system_) system_->setPosition(x, y);
}

void ParticleEffect::changEmitterX(double x, double y) {
    emitterX_ = x;
    emitterY_ = y;
    if (system_) system_->setEmitter(x, y);
}

void ParticleEffect::dispose(double delay) {
    wanted_ = false;
    if (finished_) return;
    if (delay > 0 && system_)
        Juggler::main().delayCall(Callback<>(this, &ParticleEffect::finish), delay);
    else
        finish();
}

void ParticleEffect::finish() {
    if (finished_) return;
    finished_ = true;
    wanted_ = false;
    if (system_) {
        system_->stop(true);
        Juggler::main().remove(system_.get());
        system_->removeFromParent(true);
    }
    // The last reference may be this one: let go of it after the call that ran here returns.
    Juggler::main().delayCall(Callback<>::unowned([keep = std::move(self_)] {}), 0);
}

}  // namespace dugout
