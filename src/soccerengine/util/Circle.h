// A circle for neighbourhood tests; the rim counts as inside. Scratch circles are re-aimed with clone().
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class Circle {
public:
    Vector3D dce;
    double radius = 0;

    Circle() = default;
    Circle(const Vector3D& centre, double r) : dce(centre), radius(r) {}

    bool inside(const Vector3D& v) const { return Vector3D::vec2DDistance(dce, v) <= radius; }
    Circle& clone(const Vector3D& centre, double r) {
        dce.newClone1(centre);
        radius = r;
        return *this;
    }
};

}  // namespace soccerengine
