// Easing curves of tweens: ratio 0..1 of the time in, ratio of the way out (may overshoot).
#pragma once

#include <string_view>

namespace dugout {

enum class Transition {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};

double ease(Transition transition, double ratio);
// By the names the screens use ("linear", "easeOutBack", ...); an unknown name is linear.
Transition transitionNamed(std::string_view name);

}  // namespace dugout
