// Small shared animations: the pop of a dialog opening and its shrink on closing.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class EffectUtile {
public:
    // Scale 0 to 1 in 0.2 s with an ease-out-back curve, then the callback.
    static void openViewEffect1(const std::shared_ptr<DisplayObject>& target, const Callback<>& callback = {});
    // Scale to 0 in 0.2 s at constant speed, then the callback.
    static void closeViewEffect1(const std::shared_ptr<DisplayObject>& target, const Callback<>& callback = {});
    // Three fading copies of a texture fly from the start to the target (the gained coins flying into the
    // team bar), at an even rate and turning as they go, each from its top-left corner at the start point;
    // when the first lands, a copy bursts there and the callback runs.
    static void ghost(const std::string& targetTexture, const std::shared_ptr<DisplayObjectContainer>& container,
                      double originalX, double originalY, double targetX, double targetY,
                      const Callback<>& callback = {});
};

}  // namespace dugout
