/*
 * Derives a goal's centre and width from its posts and tests the ball's position against them.
 */
#include "soccerengine/main/Goal.h"

#include <cmath>

#include "soccerengine/main/SoccerBall.h"

namespace soccerengine {

Goal::Goal(const Vector3D& left, const Vector3D& right, bool leftGoal)
    : leftGoal_(leftGoal), leftPos_(left), rightPos_(right) {
    center_ = {(left.x + right.x) / 2, (left.y + right.y) / 2};
    length_ = std::abs(right.y - left.y);
}

bool Goal::scored(const SoccerBall& ball) {
    const Vector3D& p = ball.getPos();
    if (p.z > 13) return false;
    // Needs the left post to have the smaller y; swapped posts would never score.
    if (!(leftPos_.y < p.y && p.y < rightPos_.y)) return false;
    // A ball exactly on x 100 or 660 is not in.
    bool in = leftGoal_ ? p.x < 100 : p.x > 660;
    if (in) ++scoredCount_;
    return in;
}

}  // namespace soccerengine
