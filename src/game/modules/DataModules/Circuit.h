// A stage of the career, the legend copies, the all-star circuits or the European tower, as the career
// screens hand it to a match.
#pragma once

namespace dugout {

struct Circuit {
    static constexpr int MODE_CAREER = 0;
    static constexpr int MODE_LEGEND = 1;
    static constexpr int MODE_ALL_STAR = 2;
    static constexpr int MODE_EUROPE = 3;

    int circuitId = 0;  // its thousands are the legend copy's id
    int circuitMode = 0;
    int circuitType = 0;  // the league type
};

}  // namespace dugout
