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
    // A burst that nobody keeps must still finish: the load holds it until its file has come, then the
    // system it shows, which its parent and the juggler hold. It holds nothing of its own in return, so
    // that a parent or a juggler that goes (a screen closed, the game ended) takes it along.
    std::string url = Config::curResourceUrl() + "/buildAssets/particle/" + xmlName + ".pex";
    ResourceFileLoader::load(
        url, Callback<const std::vector<std::uint8_t>&>::unowned([e](const auto& bytes) { e->onLoaded(bytes); }),
        Callback<>::unowned([e] { e->onFailed(); }));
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
    auto system = std::make_shared<ParticleSystem>(*config, texture);
    system_ = system;
    system->setPosition(x_, y_);
    system->setEmitter(emitterX_, emitterY_);
    system->onComplete.add(Callback<>::unowned([keep = sharedFrom(this)] { keep->finish(); }));
    parent->addChild(system);
    Juggler::main().add(system);
    system->start(playTime_);
}

void ParticleEffect::onFailed() {
    finish();
}

void ParticleEffect::changXY(double x, double y) {
    x_ = x;
    y_ = y;
    if (auto system = system_.lock()) system->setPosition(x, y);
}

void ParticleEffect::changEmitterX(double x, double y) {
    emitterX_ = x;
    emitterY_ = y;
    if (auto system = system_.lock()) system->setEmitter(x, y);
}

void ParticleEffect::dispose(double delay) {
    wanted_ = false;
    if (finished_) return;
    if (delay > 0 && !system_.expired())
        Juggler::main().delayCall(Callback<>(this, &ParticleEffect::finish), delay);
    else
        finish();
}

void ParticleEffect::finish() {
    if (finished_) return;
    finished_ = true;
    wanted_ = false;
    auto system = system_.lock();
    if (!system) return;
    system->stop(true);
    Juggler::main().remove(system.get());
    system->removeFromParent(true);
    // The system may be running the call that got here, and it holds this effect: let go of both after it
    // returns.
    Juggler::main().delayCall(Callback<>::unowned([keep = std::move(system)] {}), 0);
}

}  // namespace dugout
