/*
 * Turns a tween's linear progress, 0 to 1, into eased progress that also starts at 0 and ends at
 * 1. Each family has an in curve and an out curve, its mirror image; inOut() joins two of them at
 * the midpoint for the combined forms. ease() picks the curve by enum value, and transitionNamed()
 * finds that value from a text name.
 */
#include "platform/anim/Transitions.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace dugout {

namespace {

double easeIn(double r) {
    return r * r * r;
}
double easeOut(double r) {
    double i = r - 1;
    return i * i * i + 1;
}
double easeInBack(double r) {
    constexpr double s = 1.70158;
    // Negative until r reaches s / (s + 1), about 0.63, so the value first backs away from its
    // goal: r = 0.5 gives about -0.088.
    return r * r * ((s + 1) * r - s);
}
double easeOutBack(double r) {
    constexpr double s = 1.70158;
    double i = r - 1;
    // Passes 1 and comes back: r = 0.5 gives about 1.088.
    return i * i * ((s + 1) * i + s) + 1;
}
double easeInElastic(double r) {
    // The ends are returned exactly, as the formula would give about -0.0005 at r = 0.
    if (r == 0 || r == 1) return r;
    // p is the length of one swing in r; the quarter swing s puts the sine at -1 for r = 1, so the
    // result lands on 1.
    constexpr double p = 0.3, s = p / 4;
    double i = r - 1;
    return -std::pow(2.0, 10 * i) * std::sin((i - s) * (2 * std::numbers::pi) / p);
}
double easeOutElastic(double r) {
    // Without this the curve would end at about 1.0005 instead of 1.
    if (r == 0 || r == 1) return r;
    constexpr double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * (2 * std::numbers::pi) / p) + 1;
}
double easeOutBounce(double r) {
    // Four parabolas of the same steepness, one per bounce. Each later branch shifts r to the
    // middle of its own arc and adds that arc's lowest value: r = 0.5 falls in the second and
    // gives 0.015625 + 0.75 = 0.765625.
    constexpr double s = 7.5625, p = 2.75;
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) {
    return 1 - easeOutBounce(1 - r);
}

// Runs each curve at double speed and half height. They meet at 0.5 because the first ends at 1
// and the second starts at 0; easeIn then easeOut gives 0.0625 at r = 0.25 and 0.9375 at 0.75.
template <class In, class Out>
double inOut(In in, Out out, double r) {
    return r < 0.5 ? 0.5 * in(r * 2) : 0.5 * out((r - 0.5) * 2) + 0.5;
}

}  // namespace

double ease(Transition t, double r) {
    switch (t) {
        case Transition::Linear: return r;
        case Transition::EaseIn: return easeIn(r);
        case Transition::EaseOut: return easeOut(r);
        case Transition::EaseInOut: return inOut(easeIn, easeOut, r);
        case Transition::EaseOutIn: return inOut(easeOut, easeIn, r);
        case Transition::EaseInBack: return easeInBack(r);
        case Transition::EaseOutBack: return easeOutBack(r);
        case Transition::EaseInOutBack: return inOut(easeInBack, easeOutBack, r);
        case Transition::EaseOutInBack: return inOut(easeOutBack, easeInBack, r);
        case Transition::EaseInElastic: return easeInElastic(r);
        case Transition::EaseOutElastic: return easeOutElastic(r);
        case Transition::EaseInOutElastic: return inOut(easeInElastic, easeOutElastic, r);
        case Transition::EaseOutInElastic: return inOut(easeOutElastic, easeInElastic, r);
        case Transition::EaseInBounce: return easeInBounce(r);
        case Transition::EaseOutBounce: return easeOutBounce(r);
        case Transition::EaseInOutBounce: return inOut(easeInBounce, easeOutBounce, r);
        case Transition::EaseOutInBounce: return inOut(easeOutBounce, easeInBounce, r);
    }
    // Reached only by a value outside the cases above, which is then treated as linear.
    return r;
}

Transition transitionNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Transition> kNames[] = {
        {"linear", Transition::Linear},
        {"easeIn", Transition::EaseIn},
        {"easeOut", Transition::EaseOut},
        {"easeInOut", Transition::EaseInOut},
        {"easeOutIn", Transition::EaseOutIn},
        {"easeInBack", Transition::EaseInBack},
        {"easeOutBack", Transition::EaseOutBack},
        {"easeInOutBack", Transition::EaseInOutBack},
        {"easeOutInBack", Transition::EaseOutInBack},
        {"easeInElastic", Transition::EaseInElastic},
        {"easeOutElastic", Transition::EaseOutElastic},
        {"easeInOutElastic", Transition::EaseInOutElastic},
        {"easeOutInElastic", Transition::EaseOutInElastic},
        {"easeInBounce", Transition::EaseInBounce},
        {"easeOutBounce", Transition::EaseOutBounce},
        {"easeInOutBounce", Transition::EaseInOutBounce},
        {"easeOutInBounce", Transition::EaseOutInBounce},
    };
    for (const auto& [n, t] : kNames)
        if (n == name) return t;
    // Names must match exactly, including case; an unknown or empty one falls back to linear.
    return Transition::Linear;
}

}  // namespace dugout
