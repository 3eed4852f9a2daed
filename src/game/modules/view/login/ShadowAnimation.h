// The pulse behind the chosen starter on the team-creation screen: a ring at his feet every two seconds,
// each growing and fading over six, so three overlap.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class DelayedCall;

class ShadowAnimation : public BaseSprint {
public:
    static constexpr double kLife = 6;
    static constexpr int shadowCount = 3;

    explicit ShadowAnimation(std::string typeName);

    // Shows the rings and starts the cycle with a ring at once; nothing while it already plays.
    void play();
    // Hides the rings; the next ring is not spawned.
    void stop();
    bool playing() const { return next_ != nullptr; }
    int ringsAlive() const { return numChildren(); }

private:
    void spawn();

    std::string typeName_;
    std::shared_ptr<DelayedCall> next_;
};

}  // namespace dugout
