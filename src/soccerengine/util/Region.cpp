/*
 * Derives size, corners and centre from the four edges in one reset, so that they always agree,
 * and picks the corner nearest to a point from those stored corners.
 */
#include "soccerengine/util/Region.h"

#include <cmath>

namespace soccerengine {

void Region::reset(double left, double top, double right, double bottom, int id) {
    left_ = left, top_ = top, right_ = right, bottom_ = bottom, id_ = id;
    width_ = std::abs(right - left);
    height_ = std::abs(bottom - top);
    leftTop_ = {left, top};
    rightTop_ = {right, top};
    rightBottom_ = {right, bottom};
    leftBottom_ = {left, bottom};
    // This is the midpoint only while left <= right and top <= bottom, because the sizes are
    // absolute: edges 10 and 30 give 10 + 20 / 2 = 20.
    center_ = {left + width_ / 2, top + height_ / 2};
}

void Region::closedVec(const Vector3D& pos, Vector3D& out) const {
    const Vector3D* corners[] = {&leftTop_, &rightTop_, &leftBottom_, &rightBottom_};
    const Vector3D* best = corners[0];
    double bestSq = Vector3D::vec2DDistanceSq(pos, *best);
    for (int i = 1; i < 4; ++i) {
        double sq = Vector3D::vec2DDistanceSq(pos, *corners[i]);
        // Squared distances rank the corners just as distances would, without a square root.
        if (sq < bestSq) best = corners[i], bestSq = sq;
    }
    // The copy also sets out.z to the corner's z, which is 0.
    out.newClone1(*best);
}

}  // namespace soccerengine
