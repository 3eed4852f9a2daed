// The suffix written after a place, in one casing on every screen.
#pragma once

#include <cstdint>

namespace dugout {

// ".ST", ".ND", ".RD", else ".TH". A list that marks only some of its places with it says so where it
// writes the place.
inline const char* ordinalSuffix(std::int64_t place) {
    switch (place) {
        case 1: return ".ST";
        case 2: return ".ND";
        case 3: return ".RD";
        default: return ".TH";
    }
}

}  // namespace dugout
