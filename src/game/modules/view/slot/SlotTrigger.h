// The slot machine's lever: a knob on a rod over a shade on a base. Pulled down 250 stage pixels or more
// and let go, it raises SLOT_TRIGGERED; then it springs back 32 pixels a frame, ignoring touches meanwhile.
// Distances are the touch's stage pixels as delivered, not design pixels.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/anim/Animatable.h"

namespace dugout {

class Image;

class SlotTrigger : public Sprite, public Animatable {
public:
    static constexpr double triigerPointY = 250;
    static constexpr double maxScale = 1;
    static constexpr double kSpringStep = 32;
    static constexpr double kRodFootDrop = 25;
    static constexpr double kW = 120, kH = 380;

    static std::shared_ptr<SlotTrigger> create();

    // The touch phases by stage y; the screen's touches reach them through the lever's own listener.
    void press(double y);
    void move(double y);
    void release();
    void advanceTime(double seconds) override;

    bool armed() const { return armed_; }
    bool springing() const { return springing_; }
    double pulled() const { return current_ - start_; }
    Image& knob() { return *ball_; }

protected:
    void onDispose() override;

private:
    void onTouch(Event& event);
    void redraw(double d);

    std::shared_ptr<Image> base_, shade_, rod_, ball_;
    double start_ = 0, current_ = 0;
    bool armed_ = false, springing_ = false, down_ = false;
    double ballW_ = 0, ballH_ = 0, rodW_ = 0, rodH_ = 0, shadeW_ = 0;
};

}  // namespace dugout
