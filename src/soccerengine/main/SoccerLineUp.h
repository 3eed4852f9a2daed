// The formation positions: where each order of each formation stands in open play, at either end. Players
// return to it, and wait and roam around it.
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class SoccerLineUp {
public:
    static constexpr int FORMATION_DIAMOND_4_4_2 = 1;
    static constexpr int FORMATION_FLAT_4_4_2 = 2;
    static constexpr int FORMATION_4_3_3 = 3;
    static constexpr int FORMATION_4_5_1_TWO_ATTACKING_MIDS = 4;
    static constexpr int FORMATION_4_5_1_TWO_HOLDING_MIDS = 5;
    static constexpr int FORMATION_5_3_2 = 6;
    static constexpr int FORMATION_5_4_1 = 7;
    static constexpr int FORMATION_3_4_3_THREE_STRIKERS = 8;
    static constexpr int FORMATION_3_4_3_TWO_WINGERS = 9;
    static constexpr int FORMATION_3_5_2_TWO_ATTACKING_MIDS = 10;
    static constexpr int FORMATION_3_5_2_TWO_HOLDING_MIDS = 11;

    // The table's own entry (shared; copy before changing), or null for an order or formation out of range.
    // The right end is the left end turned about the centre spot.
    static const Vector3D* getDeaultPos(bool defendLeftArea, int lineUpModle, int order);
};

}  // namespace soccerengine
