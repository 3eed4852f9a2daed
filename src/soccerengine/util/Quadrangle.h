// A convex quadrilateral given by its corners in order around the boundary: the corridor of a pass.
#pragma once

#include <array>

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class Quadrangle {
public:
    Vector3D a, b, c, d;

    Quadrangle() = default;
    Quadrangle(const Vector3D& a_, const Vector3D& b_, const Vector3D& c_, const Vector3D& d_)
        : a(a_), b(b_), c(c_), d(d_) {}

    // Inside when the four triangles to p add up to the quadrilateral's area within 0.01. A point on an edge
    // may come out NaN by rounding in Heron's formula, and then counts as outside.
    bool inside(const Vector3D& p) const;

    // The apexes of the two equilateral triangles on the segment a to b.
    static std::array<Vector3D, 2> getVector3D(const Vector3D& a, const Vector3D& b);
};

}  // namespace soccerengine
