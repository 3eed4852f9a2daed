// The mystery shop's lever: a ball on a stick. A tap on the ball checks the coupons for a refresh, asks to
// confirm and pulls: the ball swings down as the stick shortens, both spring back, and only a pull that
// runs to its end calls onPullFunction.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;
class Image;

class PullRod : public Sprite {
public:
    // The do-not-remind id of the confirmation, shared with another feature's box.
    static constexpr int kNoRemindId = 11;
    static constexpr double kBallX = 0, kBallY = 0, kStickX = 27, kStickY = 58.5;

    static std::shared_ptr<PullRod> create();

    // The coupons one refresh costs.
    int refreshNeed = 20;
    Callback<> onPullFunction;

    // The ball's tap: the coupon check, the confirmation, then the pull.
    void onBall();
    // Plays the pull from the rest state, dropping one that is running.
    void pull();
    ButtonL& ball() { return *ball_; }
    Image& stick() { return *stick_; }

private:
    void rest();
    void pulled();

    std::shared_ptr<ButtonL> ball_;
    std::shared_ptr<Image> stick_;
    double stickH_ = 0;
};

}  // namespace dugout
