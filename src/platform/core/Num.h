// Number conversions that are defined for every input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace dugout {

// A real as a 32-bit integer: truncated toward zero and wrapped modulo 2^32; NaN and infinities give 0.
// A plain cast is undefined out of range; every conversion from a real in the game goes through here.
inline std::int32_t toInt(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<std::int32_t>(u);
}

// A real as a 64-bit integer, saturating at the ends; NaN gives 0. For times and date stamps.
inline std::int64_t toInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Integer division that gives `fallback` for a zero divisor, and no overflow for INT_MIN / -1.
template <class T>
T divOr(T numerator, T denominator, T fallback = T{}) {
    if (denominator == 0) return fallback;
    if constexpr (std::is_signed_v<T>) {
        if (denominator == -1 && numerator == std::numeric_limits<T>::min()) return numerator;
    }
    return numerator / denominator;
}

}  // namespace dugout
