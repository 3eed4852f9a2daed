// A player's steering memory: the point he is steering to and when it was last chosen, so that the
// behaviours re-plan only now and then.
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class Timer {
public:
    const Vector3D& getTarget() const { return target_; }
    void setTarget(const Vector3D& pos) { target_.newClone1(pos); }
    // When the dribble or cover point was last chosen.
    int getLastDCDUpdateNum() const { return lastDCDUpdateNum_; }
    void setLastDCDUpdateNum(int n) { lastDCDUpdateNum_ = n; }
    // When the positioning point (waiting, running off the ball, random run) was last chosen.
    int getLastHaulUpdateNum() const { return lastHaulUpdateNum_; }
    void setLastHaulRound(int n) { lastHaulUpdateNum_ = n; }

private:
    Vector3D target_;
    int lastDCDUpdateNum_ = 0;
    int lastHaulUpdateNum_ = 0;
};

}  // namespace soccerengine
