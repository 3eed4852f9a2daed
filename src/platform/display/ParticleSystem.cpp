/*
 * Reads an XML emitter description into a configuration and runs it as a stream of moving textured
 * quads. start sets how long emission lasts and joins a juggler if the system has none;
 * advanceTime then ages and moves the live particles, spawns new ones at a steady rate and
 * announces completion once emission is over and the last particle is gone. render and bounds read
 * the particle list that advanceTime leaves behind. Random draws come from one seeded generator,
 * so the same seed and the same calls replay the same effect.
 */
#include "platform/display/ParticleSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Juggler.h"

namespace dugout {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// The finite test comes first because std::clamp hands NaN back unchanged. An infinite value gives
// the fallback too, not the nearer limit.
double clampFinite(double v, double lo, double hi, double fallback) {
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, lo, hi);
}

double value(const pugi::xml_node& root, const char* name, double fallback, double lo = -1e6, double hi = 1e6) {
    pugi::xml_node n = root.child(name);
    if (!n) return fallback;
    return clampFinite(n.attribute("value").as_double(fallback), lo, hi, fallback);
}

// x and y come in holding their defaults and are replaced separately: an element with only y
// leaves x as it was.
void pair(const pugi::xml_node& root, const char* name, double& x, double& y) {
    pugi::xml_node n = root.child(name);
    if (!n) return;
    x = clampFinite(n.attribute("x").as_double(x), -1e6, 1e6, x);
    y = clampFinite(n.attribute("y").as_double(y), -1e6, 1e6, y);
}

// Channels are held to -1..1, not 0..1; the cut to the visible range comes at drawing time.
void color(const pugi::xml_node& root, const char* name, ParticleColor& c) {
    pugi::xml_node n = root.child(name);
    if (!n) return;
    c.r = clampFinite(n.attribute("red").as_double(c.r), -1, 1, c.r);
    c.g = clampFinite(n.attribute("green").as_double(c.g), -1, 1, c.g);
    c.b = clampFinite(n.attribute("blue").as_double(c.b), -1, 1, c.b);
    c.a = clampFinite(n.attribute("alpha").as_double(c.a), -1, 1, c.a);
}

std::uint32_t rgb(const ParticleColor& c) {
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = std::string("damaged particle description: ") + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node r = doc.child("particleEmitterConfig");
    if (!r) {
        if (error) *error = "a particle description must start with <particleEmitterConfig>";
        return std::nullopt;
    }
    // Fields start at the struct's defaults and go back in as fallbacks, so an element left out
    // changes nothing.
    ParticleConfig c;
    pair(r, "sourcePosition", c.sourceX, c.sourceY);
    pair(r, "sourcePositionVariance", c.sourceVarianceX, c.sourceVarianceY);
    c.speed = value(r, "speed", c.speed);
    c.speedVariance = value(r, "speedVariance", c.speedVariance);
    c.lifespan = value(r, "particleLifeSpan", c.lifespan, 0, 60);
    c.lifespanVariance = value(r, "particleLifespanVariance", c.lifespanVariance, 0, 60);
    c.angle = value(r, "angle", c.angle);
    c.angleVariance = value(r, "angleVariance", c.angleVariance);
    pair(r, "gravity", c.gravityX, c.gravityY);
    c.radialAcceleration = value(r, "radialAcceleration", c.radialAcceleration);
    c.radialAccelerationVariance = value(r, "radialAccelVariance", c.radialAccelerationVariance);
    c.tangentialAcceleration = value(r, "tangentialAcceleration", c.tangentialAcceleration);
    c.tangentialAccelerationVariance = value(r, "tangentialAccelVariance", c.tangentialAccelerationVariance);
    color(r, "startColor", c.startColor);
    color(r, "startColorVariance", c.startColorVariance);
    color(r, "finishColor", c.finishColor);
    color(r, "finishColorVariance", c.finishColorVariance);
    c.startSize = value(r, "startParticleSize", c.startSize, 0, 4096);
    c.startSizeVariance = value(r, "startParticleSizeVariance", c.startSizeVariance, 0, 4096);
    c.finishSize = value(r, "finishParticleSize", c.finishSize, 0, 4096);
    // XML names are case-sensitive, so the capital F must stay to match files written as the
    // header shows.
    c.finishSizeVariance = value(r, "FinishParticleSizeVariance", c.finishSizeVariance, 0, 4096);
    c.rotationStart = value(r, "rotationStart", c.rotationStart);
    c.rotationStartVariance = value(r, "rotationStartVariance", c.rotationStartVariance);
    c.rotationEnd = value(r, "rotationEnd", c.rotationEnd);
    c.rotationEndVariance = value(r, "rotationEndVariance", c.rotationEndVariance);
    // The fraction is dropped, so 10.9 gives 10. Zero is accepted and makes a system that never
    // spawns.
    c.maxParticles = static_cast<int>(value(r, "maxParticles", c.maxParticles, 0, kMaxParticles));
    // Any negative duration lands between -1 and 0 and still means endless, since start applies
    // the limit only from 0 up.
    c.duration = value(r, "duration", c.duration, -1, 1e6);
    c.emitterType = value(r, "emitterType", 0, 0, 1) >= 0.5 ? 1 : 0;
    c.maxRadius = value(r, "maxRadius", c.maxRadius);
    c.maxRadiusVariance = value(r, "maxRadiusVariance", c.maxRadiusVariance);
    c.minRadius = value(r, "minRadius", c.minRadius);
    c.minRadiusVariance = value(r, "minRadiusVariance", c.minRadiusVariance);
    c.rotatePerSecond = value(r, "rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVariance = value(r, "rotatePerSecondVariance", c.rotatePerSecondVariance);
    // GL_ONE as the destination factor adds the particles onto what lies beneath.
    c.additive = static_cast<int>(value(r, "blendFuncDestination", 771)) == 1;
    return c;
}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : config_(config), texture_(std::move(texture)), emitterX_(config.sourceX), emitterY_(config.sourceY) {
    // Repeats parse's limit for configurations filled in by hand. The reserve then covers the
    // longest list possible, as advanceTime stops spawning at maxParticles.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticles);
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    setTouchable(false);
    if (config_.additive) setBlendMode(BlendMode::Add);
}

void ParticleSystem::start(double seconds) {
    if (isDisposed()) return;
    // Zero, negative and non-finite times all mean endless, marked by the largest double. A
    // configured duration still caps it: start() with a duration of 2 emits for 2 seconds.
    emitTime_ = std::isfinite(seconds) && seconds > 0 ? seconds : std::numeric_limits<double>::max();
    if (config_.duration >= 0) emitTime_ = std::min(emitTime_, config_.duration);
    completed_ = false;
    // A system already in a juggler stays there; adding it to the main one as well would advance
    // it twice a frame.
    if (!juggler())
        Juggler::main().add(std::static_pointer_cast<ParticleSystem>(sharedFrom(static_cast<DisplayObject*>(this))));
}

// Completion is not announced here but by the next advanceTime that finds no particles left, so
// the system must still be advanced after a stop.
void ParticleSystem::stop(bool clearAll) {
    emitTime_ = 0;
    if (clearAll) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

// Spreads evenly around the base: 100 with a variance of 20 gives 80 to 120. A number is drawn
// even for zero variance, so the order of calls in spawn decides which value a seed gives to which
// property.
double ParticleSystem::vary(double base, double variance) {
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    return base + variance * d(random_);
}

void ParticleSystem::spawn() {
    Particle p{};
    // The floor keeps the divisions by life below finite. Each delta is a change per second that
    // reaches its end value as life runs out: size 32 to 8 over 1.2 seconds gives -20.
    p.life = std::max(0.01, vary(config_.lifespan, config_.lifespanVariance));
    p.age = 0;
    p.x = vary(emitterX_, config_.sourceVarianceX);
    p.y = vary(emitterY_, config_.sourceVarianceY);
    // The emitter's position without the variance, kept from birth: radial and tangential pulls
    // refer to this point even if the emitter moves later.
    p.startX = emitterX_;
    p.startY = emitterY_;
    double angle = vary(config_.angle, config_.angleVariance) * kDeg;
    double speed = vary(config_.speed, config_.speedVariance);
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
    p.radialAccel = vary(config_.radialAcceleration, config_.radialAccelerationVariance);
    p.tangentialAccel = vary(config_.tangentialAcceleration, config_.tangentialAccelerationVariance);
    p.emitRadius = vary(config_.maxRadius, config_.maxRadiusVariance);
    p.emitRadiusDelta = (config_.minRadius - p.emitRadius) / p.life;
    p.emitRotation = angle;
    p.emitRotationDelta = vary(config_.rotatePerSecond, config_.rotatePerSecondVariance) * kDeg;
    double s0 = std::max(0.1, vary(config_.startSize, config_.startSizeVariance));
    double s1 = std::max(0.1, vary(config_.finishSize, config_.finishSizeVariance));
    p.size = s0;
    p.sizeDelta = (s1 - s0) / p.life;
    double r0 = vary(config_.rotationStart, config_.rotationStartVariance) * kDeg;
    double r1 = vary(config_.rotationEnd, config_.rotationEndVariance) * kDeg;
    p.rotation = r0;
    p.rotationDelta = (r1 - r0) / p.life;
    auto mix = [&](const ParticleColor& base, const ParticleColor& var) {
        return ParticleColor{vary(base.r, var.r), vary(base.g, var.g), vary(base.b, var.b), vary(base.a, var.a)};
    };
    ParticleColor c0 = mix(config_.startColor, config_.startColorVariance);
    ParticleColor c1 = mix(config_.finishColor, config_.finishColorVariance);
    p.color = c0;
    p.colorDelta = {(c1.r - c0.r) / p.life, (c1.g - c0.g) / p.life, (c1.b - c0.b) / p.life, (c1.a - c0.a) / p.life};
    particles_.push_back(p);
}

void ParticleSystem::advanceTime(double seconds) {
    if (isDisposed() || seconds <= 0) return;
    // Long frames are cut into short steps so the motion stays the same at any frame rate.
    seconds = std::min(seconds, 1.0);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.life) {
            // The last particle fills the gap and i stays put, so the one moved in is still
            // advanced this frame. This makes removal cheap but changes the drawing order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (config_.emitterType == 1) {
            p.emitRotation += p.emitRotationDelta * seconds;
            p.emitRadius += p.emitRadiusDelta * seconds;
            // The position is worked out from the emitter's current place, so in this mode live
            // particles follow a moving emitter.
            p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
            p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
        } else {
            double dx = p.x - p.startX, dy = p.y - p.startY;
            // The floor avoids dividing by zero for a particle exactly on its start point, which
            // then gets no radial or tangential pull.
            double dist = std::max(0.01, std::hypot(dx, dy));
            double rx = dx / dist, ry = dy / dist;
            // The radial direction turned a quarter: (1, 0) becomes (0, 1).
            double tx = -ry, ty = rx;
            p.vx += seconds * (config_.gravityX + rx * p.radialAccel + tx * p.tangentialAccel);
            p.vy += seconds * (config_.gravityY + ry * p.radialAccel + ty * p.tangentialAccel);
            p.x += p.vx * seconds;
            p.y += p.vy * seconds;
        }
        p.size = std::max(0.0, p.size + p.sizeDelta * seconds);
        p.rotation += p.rotationDelta * seconds;
        p.color.r += p.colorDelta.r * seconds;
        p.color.g += p.colorDelta.g * seconds;
        p.color.b += p.colorDelta.b * seconds;
        p.color.a += p.colorDelta.a * seconds;
        ++i;
    }
    if (emitTime_ > 0 && config_.maxParticles > 0) {
        // Fills the system once per average lifespan: 100 particles living 1 second give one every
        // 0.01 seconds. A 0.025 second frame then spawns three and leaves frameTime_ at -0.005,
        // which delays the next.
        double rate = config_.maxParticles / std::max(0.01, config_.lifespan);  // particles a second
        double step = std::min(seconds, emitTime_);
        frameTime_ += step;
        while (frameTime_ > 0 && particles_.size() < static_cast<std::size_t>(config_.maxParticles)) {
            spawn();
            frameTime_ -= 1 / rate;
        }
        if (frameTime_ > 0) frameTime_ = 0;  // full: no debt piles up
        // The endless mark is never counted down; a limited time falls to exactly 0 on its last
        // step, because step is capped at what remains.
        if (emitTime_ != std::numeric_limits<double>::max()) emitTime_ -= step;
    }
    if (emitTime_ <= 0 && particles_.empty() && !completed_) {
        // Set before the signal so that a handler may call start again, which clears the flag. The
        // reference taken next keeps the system alive if a handler lets go of it, and a handler
        // may also dispose it, hence the test before the event.
        completed_ = true;
        auto keep = sharedFrom(static_cast<DisplayObject*>(this));
        onComplete.emit();
        if (!isDisposed()) dispatchEventWith(Event::kComplete);
    }
}

Rectangle ParticleSystem::bounds(const DisplayObject* target) const {
    Matrix m = transformationTo(target);
    // With no particles the result is a point at the emitter, not the inside-out box the loop
    // starts from.
    if (particles_.empty()) {
        Point p = m.apply(emitterX_, emitterY_);
        return {p.x, p.y, 0, 0};
    }
    double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
    for (const Particle& p : particles_) {
        double h = p.size / 2;
        l = std::min(l, p.x - h);
        t = std::min(t, p.y - h);
        r = std::max(r, p.x + h);
        b = std::max(b, p.y + h);
    }
    return m.transformBounds({l, t, r - l, b - t});
}

void ParticleSystem::render(Painter& painter) {
    if (!texture_ || !texture_->base() || particles_.empty()) return;
    const Texture& t = *texture_;
    double tw = std::max(1.0, t.width());
    LocalQuad q;
    for (const Particle& p : particles_) {
        double half = p.size / 2;
        // size is the drawn width and the height follows the texture's shape: a 64 by 32 texture
        // at size 32 is drawn 32 by 16. tw is at least 1, so an empty width cannot divide by zero.
        double aspect = t.height() / tw;
        double hx = half, hy = half * aspect;
        double c = std::cos(p.rotation), s = std::sin(p.rotation);
        const double cx[4] = {-hx, hx, -hx, hx}, cy[4] = {-hy, -hy, hy, hy};
        const double u[4] = {0, 1, 0, 1}, v[4] = {0, 0, 1, 1};
        std::uint32_t col = rgb(p.color);
        auto a = static_cast<float>(std::clamp(p.color.a, 0.0, 1.0));
        for (int i = 0; i < 4; ++i) {
            // Turns the corner about the particle's centre, then moves it into place.
            q.corner[i] = {p.x + cx[i] * c - cy[i] * s, p.y + cx[i] * s + cy[i] * c};
            q.uv[i] = t.baseUv(u[i], v[i]);
            q.color[i] = col;
            q.alpha[i] = a;
        }
        painter.drawQuad(q, t.base());
    }
}

// Emission and particles go first, then the listeners, so disposal announces no completion. start
// refuses a disposed system, so it cannot rejoin a juggler.
void ParticleSystem::onDispose() {
    emitTime_ = 0;
    particles_.clear();
    onComplete.clear();
    if (juggler()) juggler()->remove(this);
    DisplayObject::onDispose();
}

}  // namespace dugout
