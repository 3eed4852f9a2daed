#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dugout::test {

// The contrast ratio of two 0xRRGGBB colours, by their relative luminance (1 : 1 for one colour, 21 : 1 for
// black on white); small bold lettering wants 4.5 : 1.
inline double contrastRatio(std::uint32_t a, std::uint32_t b) {
    auto luminance = [](std::uint32_t c) {
        auto channel = [](std::uint32_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace dugout::test
