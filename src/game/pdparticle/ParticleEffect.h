// A particle burst at a point: it loads its description file, takes its texture from the shared assets,
// emits for its play time and disposes itself once the last particle has gone.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/ParticleSystem.h"

namespace dugout {

class ParticleEffect : public Object {
public:
    static std::shared_ptr<ParticleEffect> create(const std::shared_ptr<DisplayObjectContainer>& parent,
                                                  const std::string& xmlName, const std::string& textureName,
                                                  double ex = 0, double ey = 0,
                                                  double playTime = std::numeric_limits<double>::max());

    void changXY(double x, double y);
    void changEmitterX(double x, double y);
    int emitterX() const { return static_cast<int>(emitterX_); }
    int emitterY() const { return static_cast<int>(emitterY_); }
    void setEmitterX(int v) { changEmitterX(v, emitterY_); }
    void setEmitterY(int v) { changEmitterX(emitterX_, v); }
    // Ends the effect after `delay` seconds, or at once.
    void dispose(double delay);
    ParticleSystem* system() const { return system_.lock().get(); }
    bool wanted() const { return wanted_; }

private:
    void onLoaded(const std::vector<std::uint8_t>& bytes);
    void onFailed();
    void finish();
    std::weak_ptr<DisplayObjectContainer> parent_;
    std::string textureName_;
    double playTime_ = 0;
    double x_ = 0, y_ = 0, emitterX_ = 0, emitterY_ = 0;
    bool wanted_ = true;
    bool finished_ = false;
    std::weak_ptr<ParticleSystem> system_;
};

}  // namespace dugout
