// Particle systems: many small copies of one texture flying from an emitter, described by an XML file.
//
// The description file (".pex"):
//
//   <particleEmitterConfig>
//     <sourcePosition x="0" y="0"/>               where the emitter starts, until the game moves it
//     <sourcePositionVariance x="10" y="0"/>      emitter area: particles start within +-x, +-y
//     <speed value="120"/> <speedVariance value="20"/>            pixels a second
//     <particleLifeSpan value="1.2"/> <particleLifespanVariance value="0.3"/>   seconds
//     <angle value="270"/> <angleVariance value="30"/>            degrees; 270 is straight up
//     <gravity x="0" y="200"/>                                    pixels a second squared
//     <radialAcceleration value="0"/> <radialAccelVariance value="0"/>
//     <tangentialAcceleration value="0"/> <tangentialAccelVariance value="0"/>
//     <startColor red="1" green="0.8" blue="0.2" alpha="1"/> <startColorVariance red=... />
//     <finishColor red="1" green="0" blue="0" alpha="0"/> <finishColorVariance red=... />
//     <startParticleSize value="32"/> <startParticleSizeVariance value="8"/>    pixels
//     <finishParticleSize value="8"/> <FinishParticleSizeVariance value="4"/>
//     <rotationStart value="0"/> <rotationStartVariance value="0"/>             degrees
//     <rotationEnd value="0"/> <rotationEndVariance value="0"/>
//     <maxParticles value="200"/>                 at most kMaxParticles
//     <duration value="-1"/>                      seconds of emission; -1 is endless
//     <emitterType value="0"/>                    0 gravity (the values above), 1 radial (below)
//     <maxRadius value="100"/> <maxRadiusVariance value="0"/> <minRadius value="0"/>
//     <minRadiusVariance value="0"/> <rotatePerSecond value="90"/> <rotatePerSecondVariance value="0"/>
//     <blendFuncSource value="1"/> <blendFuncDestination value="1"/>   1/1 adds, 1/771 or 770/771 blends
//   </particleEmitterConfig>
//
// Every element is optional; a missing or unreadable value takes its default. Values are clamped to
// sane ranges, so a hostile file cannot make the system allocate or run without bound.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/core/Signal.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace dugout {

struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    static constexpr int kMaxParticles = 4000;

    double sourceX = 0, sourceY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double speed = 100, speedVariance = 0;
    double lifespan = 1, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;  // degrees
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, finishColor, finishColorVariance{0, 0, 0, 0};
    double startSize = 16, startSizeVariance = 0, finishSize = 16, finishSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    int maxParticles = 100;
    double duration = -1;  // seconds; negative is endless
    int emitterType = 0;   // 0 gravity, 1 radial
    double maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    bool additive = false;

    // Parses a description; a file that is not XML or has no <particleEmitterConfig> gives nothing.
    static std::optional<ParticleConfig> parse(std::string_view xml, std::string* error = nullptr);
};

class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);

    // Emits for `seconds` (endless by default), then lets the particles alive die out.
    void start(double seconds = std::numeric_limits<double>::max());
    // Ends emission; with clear, every particle vanishes at once.
    void stop(bool clear = false);
    void clear();
    bool emitting() const { return emitTime_ > 0; }
    std::size_t numParticles() const { return particles_.size(); }

    // Where new particles start, in the system's own space.
    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterX(double v) { emitterX_ = v; }
    void setEmitterY(double v) { emitterY_ = v; }
    void setEmitter(double x, double y) {
        emitterX_ = x;
        emitterY_ = y;
    }
    void setSeed(std::uint32_t seed) { random_.seed(seed); }
    const ParticleConfig& config() const { return config_; }

    // Emission over and every particle gone.
    Signal<> onComplete;

    void advanceTime(double seconds) override;
    Rectangle bounds(const DisplayObject* target) const override;
    void render(Painter& painter) override;
    // Particles never take touches.
    DisplayObject* hitTest(Point) override { return nullptr; }

protected:
    void onDispose() override;

private:
    struct Particle {
        double x, y, startX, startY;
        double vx, vy;
        double radialAccel, tangentialAccel;
        double emitRadius, emitRadiusDelta, emitRotation, emitRotationDelta;
        double age, life;
        double size, sizeDelta;
        double rotation, rotationDelta;
        ParticleColor color, colorDelta;
    };
    double vary(double base, double variance);
    void spawn();

    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::mt19937 random_{12345};
    double emitTime_ = 0;
    double frameTime_ = 0;  // time owed to the emission rate
    double emitterX_ = 0, emitterY_ = 0;
    bool completed_ = true;
};

}  // namespace dugout
