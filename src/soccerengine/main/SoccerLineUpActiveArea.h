// The roaming areas: for each order of each formation the rectangle outside of which a waiting player goes
// back to his formation position.
#pragma once

#include <array>

#include "soccerengine/util/Region.h"

namespace soccerengine {

class SoccerLineUpActiveArea {
public:
    using Area = std::array<Region, 1>;

    // The table's own area (shared, never changed), or null for an order or formation out of range.
    static const Area* getActiveAreaRegion(int order, bool defendLeftArea, int lineupModle);
};

}  // namespace soccerengine
