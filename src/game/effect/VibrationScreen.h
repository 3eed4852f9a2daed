// A short shake of a display object: it visits four corners around its place, one step every few
// milliseconds, and comes to rest at (0, 0). A target already shaking is not shaken again.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"

namespace dugout {

class VibrationScreen : public Object {
public:
    // Starts the shake; the shake keeps itself alive until it ends.
    static std::shared_ptr<VibrationScreen> start(const std::shared_ptr<DisplayObject>& par, int ti = 4, int tt = 10,
                                                  double offx = 10);
    static bool isShaking(const DisplayObject& target);

private:
    void step();
    std::weak_ptr<DisplayObject> target_;
    int steps_ = 4;
    double pause_ = 0.01;
    Point corners_[4];
    std::shared_ptr<VibrationScreen> self_;
};

}  // namespace dugout
