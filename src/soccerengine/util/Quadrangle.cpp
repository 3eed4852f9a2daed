/*
 * Tests points against the quadrilateral by comparing sums of triangle areas, and builds
 * equilateral apexes on a segment. Both use x and y only.
 */
#include "soccerengine/util/Quadrangle.h"

#include <cmath>

namespace soccerengine {

namespace {
double triangleArea(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
    double l1 = Vector3D::vec2DDistance(p1, p2);
    double l2 = Vector3D::vec2DDistance(p2, p3);
    double l3 = Vector3D::vec2DDistance(p3, p1);
    double s = (l1 + l2 + l3) / 2;
    // Heron's formula, with s as half the perimeter; sides 3, 4 and 5 give s = 6 and an area of 6.
    return std::sqrt(s * (s - l1) * (s - l2) * (s - l3));
}
}  // namespace

bool Quadrangle::inside(const Vector3D& p) const {
    double parts = triangleArea(a, b, p) + triangleArea(b, c, p) + triangleArea(c, d, p) + triangleArea(d, a, p);
    // The diagonal from a to c splits the shape in two; this sum is its area only while the
    // corners stay convex and in order.
    double whole = triangleArea(a, b, c) + triangleArea(c, d, a);
    return parts - whole <= 0.01;
}

std::array<Vector3D, 2> Quadrangle::getVector3D(const Vector3D& a, const Vector3D& b) {
    double len = Vector3D::vec2DDistance(a, b);
    Vector3D u = a;
    u.minus(b).normalize();
    Vector3D m = b;
    m.add(Vector3D(u).mul(len / 2));
    double h = len * std::sqrt(3.0) / 2;
    // With a = (0, 0) and b = (2, 0), m is (1, 0) and h about 1.732, so the apexes are (1, 1.732)
    // and (1, -1.732). Equal points give that point twice.
    return {Vector3D(m.x + u.y * h, m.y - u.x * h), Vector3D(m.x - u.y * h, m.y + u.x * h)};
}

}  // namespace soccerengine
