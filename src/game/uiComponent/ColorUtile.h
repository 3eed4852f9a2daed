// The text colours of qualities: a player card's and a piece of equipment's.
#pragma once

#include <cstdint>

namespace dugout {

class ColorUtile {
public:
    static std::uint32_t getQuality(int quality) {
        if (quality <= 1) return 0x7F7F7F;
        switch (quality) {
            case 2: return 0x255BA3;
            case 3: return 0x8544BA;
            case 4: return 0xD92526;
            case 5:
            case 6: return 0xFC6B28;
            case 7: return 0xFFAB00;
            default: return 0xFFFFFF;
        }
    }
    // White above quality 6; green, blue, purple, orange and gold below, in that order of rarity.
    static std::uint32_t getEquipQuality(int quality) {
        static const std::uint32_t table[] = {0xFFFFFF, 0xFFFFFF, 0x3AED77, 0x2F9BFF, 0xC86BFF, 0xFF8A1C, 0xFFD34D};
        if (quality > 6 || quality < 0) return 0xFFFFFF;
        return table[quality];
    }
};

}  // namespace dugout
