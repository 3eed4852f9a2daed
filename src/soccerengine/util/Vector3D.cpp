/*
 * Implements the planar vector maths behind passing, rolling and facing. The launch and stopping
 * helpers share one model, constant deceleration with a negative friction, so speed and distance
 * are tied by speed² = 2 · distance · -friction. Most results go into a vector supplied by the
 * caller, which is also returned for chaining.
 */
#include "soccerengine/util/Vector3D.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <fmt/format.h>

namespace soccerengine {

const Vector3D Vector3D::xNormalVec{1, 0, 0};

Vector3D& Vector3D::normalize() {
    double len = length();
    // The guard keeps a zero vector from becoming NaN; z is left unscaled.
    if (len > 0) x /= len, y /= len;
    return *this;
}

double Vector3D::length() const {
    return std::sqrt(x * x + y * y);
}

bool Vector3D::isZero() const {
    return x * x + y * y + z * z < std::numeric_limits<double>::denorm_min();
}

bool Vector3D::isXYZero() const {
    return x * x + y * y < std::numeric_limits<double>::denorm_min();
}

std::string Vector3D::toString() const {
    return fmt::format("Vector3D[{:.4f},{:.4f},{:.4f}]", x, y, z);
}

double Vector3D::vec2DDistance(const Vector3D& a, const Vector3D& b) {
    return std::sqrt(vec2DDistanceSq(a, b));
}

double Vector3D::vec2DDistanceSq(const Vector3D& a, const Vector3D& b) {
    double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Vector3D& Vector3D::vec3DNormalize(const Vector3D& in, Vector3D& out) {
    out.newClone1(in);
    return out.normalize();
}

double Vector3D::getCos(const Vector3D& a, const Vector3D& b) {
    return std::acos(dotProd(a, b) / (a.length() * b.length()));
}

// Must not be called with out and from as the same object: out is overwritten with to before from
// is read. From (0, 0) toward (3, 4) with length 10 gives (6, 8); when the two points coincide,
// the planar result is from.
Vector3D& Vector3D::getVector3DFromDistance1(const Vector3D& from, const Vector3D& to, double length, Vector3D& out) {
    out.newClone1(to);
    out.minus(from).normalize().mul(length).add(from);
    return out;
}

void Vector3D::getTargetFromLength(const Vector3D& from, const Vector3D& target, double length, Vector3D& out) {
    getVector3DFromDistance1(from, target, length, out);
}

Vector3D& Vector3D::getVector3DFromDistance(const Vector3D& from, const Vector3D& to, double z, double friction,
                                            Vector3D& out) {
    out.x = 0, out.y = 0;
    double d = vec2DDistance(from, to);
    // Points this close give no usable direction, so the planar speed stays 0 and out.z keeps its
    // previous value. Since out.x and out.y are cleared before the distance is taken, out must be
    // neither from nor to.
    if (d < 0.001) return out;
    // Friction must not be positive here, or the root is NaN. A distance of 50 with friction -1
    // gives a speed of 10.
    double speed = std::sqrt(2 * d * -friction);
    out.x = (to.x - from.x) / d * speed;
    out.y = (to.y - from.y) / d * speed;
    out.z = z;
    return out;
}

Vector3D& Vector3D::getVector3DFromDistance2(double xySpeed, double zSpeed, const Vector3D& from, const Vector3D& to,
                                             Vector3D& out) {
    out.x = 0, out.y = 0;
    double d = vec2DDistance(from, to);
    if (d < 0.001) return out;
    out.x = (to.x - from.x) / d * xySpeed;
    out.y = (to.y - from.y) / d * xySpeed;
    out.z = zSpeed;
    return out;
}

Vector3D& Vector3D::getEndPosition(const Vector3D& from, const Vector3D& vec, double friction, Vector3D& out) {
    // Without deceleration there is no stopping distance, so the start point is returned, z
    // included.
    if (friction >= 0) return out.newClone1(from);
    double s = vec.length();
    // The inverse of the launch formula: speed 10 with friction -1 rolls 100 / 2 = 50.
    double d = s * s * -friction / 2;
    double ux = 0, uy = 0;
    if (s > 0) ux = vec.x / s, uy = vec.y / s;
    out.x = from.x + ux * d;
    out.y = from.y + uy * d;
    out.z = vec.z;
    return out;
}

int Vector3D::getDirection(Vector3D* v, const Vector3D& playerPos, const Vector3D& ballPos) {
    if (v == nullptr) return DIRECTION_STILL;
    // Height counts in this test, so a vector with only z set is not replaced by the line to the
    // ball.
    if (v->isZero()) {
        v->newClone1(ballPos);
        v->minus(playerPos);
    }
    v->normalize();
    constexpr double pi = std::numbers::pi;
    // The angle runs from 0 to π and cannot tell up from down, so the sign of y picks the half,
    // with positive y meaning down. Each of the eight directions covers π/4 centred on its axis:
    // (1, 1) gives π/4, between π/8 and 3π/8, hence down-right, while (1, -1) gives the same angle
    // and up-right.
    double theta = getCos(xNormalVec, *v);
    // A NaN angle fails every comparison and lands on the last branch.
    if (v->y >= 0) {
        if (theta < pi / 8) return DIRECTION_RIGHT;
        if (theta < 3 * pi / 8) return DIRECTION_DOWN_RIGHT;
        if (theta < 5 * pi / 8) return DIRECTION_DOWN;
        if (theta < 7 * pi / 8) return DIRECTION_DOWN_LEFT;
        return DIRECTION_LEFT;
    }
    if (theta < pi / 8) return DIRECTION_RIGHT;
    if (theta < 3 * pi / 8) return DIRECTION_UP_RIGHT;
    if (theta < 5 * pi / 8) return DIRECTION_UP;
    if (theta < 7 * pi / 8) return DIRECTION_UP_LEFT;
    return DIRECTION_LEFT;
}

}  // namespace soccerengine
