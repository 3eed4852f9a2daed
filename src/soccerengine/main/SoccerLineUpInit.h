// The kick-off layouts: the init table for the side that does not kick off, and the kick table for the side
// that does, with the kicker and his partner beside the centre spot.
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class SoccerLineUpInit {
public:
    // Each returns the table's own entry, or null for an order or formation out of range.
    static const Vector3D* getInitPos(int order, bool defendLeftArea, int lineupModle);
    static const Vector3D* getKickPos(int order, bool defendLeftArea, int lineupModle);
};

}  // namespace soccerengine
