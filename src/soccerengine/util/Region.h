// An axis-aligned rectangle of the pitch: a zone, a penalty area, a roaming area or a cell of the grid.
//
// Containment is strict: a point on an edge is outside. The corners and the centre are vectors that the
// region owns and rewrites on reset, so a centre obtained earlier moves with the region.
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class Region {
public:
    Region() = default;
    Region(double left, double top, double right, double bottom, int id = -1) { reset(left, top, right, bottom, id); }

    void reset(double left, double top, double right, double bottom, int id = -1);

    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    double width() const { return width_; }
    double height() const { return height_; }
    const Vector3D& center() const { return center_; }
    int getId() const { return id_; }

    bool inside(const Vector3D& pos) const {
        return left_ < pos.x && pos.x < right_ && top_ < pos.y && pos.y < bottom_;
    }
    // The corner nearest to pos, tried left-top, right-top, left-bottom, right-bottom; ties go to the earlier one.
    void closedVec(const Vector3D& pos, Vector3D& out) const;

private:
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    double width_ = 0, height_ = 0;
    int id_ = -1;
    Vector3D leftTop_, rightTop_, rightBottom_, leftBottom_, center_;
};

}  // namespace soccerengine
