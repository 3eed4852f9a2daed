// The engine's vector: a point or a velocity on the pitch, with the ball's height carried along in z.
//
// Planar operations read and write x and y only; z is taken over by the copying operations and set
// explicitly by the launch helpers. The arithmetic changes the vector itself and returns it, so a
// computation chains (copy, subtract, normalise, scale, add) without making new vectors.
#pragma once

#include <string>

namespace soccerengine {

class Vector3D {
public:
    static constexpr int DIRECTION_STILL = 0;
    static constexpr int DIRECTION_RIGHT = 1;
    static constexpr int DIRECTION_UP_RIGHT = 2;
    static constexpr int DIRECTION_UP = 3;
    static constexpr int DIRECTION_UP_LEFT = 4;
    static constexpr int DIRECTION_LEFT = 5;
    static constexpr int DIRECTION_DOWN_LEFT = 6;
    static constexpr int DIRECTION_DOWN = 7;
    static constexpr int DIRECTION_DOWN_RIGHT = 8;

    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3D() = default;
    constexpr Vector3D(double x_, double y_, double z_ = 0) : x(x_), y(y_), z(z_) {}

    static Vector3D create(double x = 0, double y = 0, double z = 0) { return {x, y, z}; }
    static Vector3D create1(const Vector3D& v) { return v; }
    Vector3D clone1() const { return *this; }
    Vector3D& newClone1(const Vector3D& v) {
        x = v.x, y = v.y, z = v.z;
        return *this;
    }
    void newClone(double x_, double y_) { x = x_, y = y_; }
    void zeroxy() { x = 0, y = 0; }
    void zero() { x = 0, y = 0, z = 0; }

    Vector3D& add(const Vector3D& rhs) {
        x += rhs.x, y += rhs.y;
        return *this;
    }
    Vector3D& minus(const Vector3D& rhs) {
        x -= rhs.x, y -= rhs.y;
        return *this;
    }
    Vector3D& mul(double n) {
        x *= n, y *= n;
        return *this;
    }
    Vector3D& div(double n) {
        x /= n, y /= n;
        return *this;
    }
    // A vector of length 0 stays as it is.
    Vector3D& normalize();

    double length() const;
    double lengthSq() const { return x * x + y * y; }
    double distance(const Vector3D& v) const { return vec2DDistance(*this, v); }
    // Exactly zero: the squares sum below the smallest positive double only when they are all 0.
    bool isZero() const;
    bool isXYZero() const;
    Vector3D perp() const { return {-y, x, 0}; }
    std::string toString() const;

    static double vec2DDistance(const Vector3D& a, const Vector3D& b);
    static double vec2DDistanceSq(const Vector3D& a, const Vector3D& b);
    static double vec2DLength(const Vector3D& v) { return v.length(); }
    static Vector3D& vec3DNormalize(const Vector3D& in, Vector3D& out);
    static double dotProd(const Vector3D& a, const Vector3D& b) { return a.x * b.x + a.y * b.y; }
    // The angle between a and b in radians (0..π), not its cosine; NaN when either has length 0.
    static double getCos(const Vector3D& a, const Vector3D& b);
    // The point `length` from `from` toward `to`; out.z takes to.z.
    static Vector3D& getVector3DFromDistance1(const Vector3D& from, const Vector3D& to, double length, Vector3D& out);
    static void getTargetFromLength(const Vector3D& from, const Vector3D& target, double length, Vector3D& out);
    // The launch velocity that brings a ball losing -friction a round to rest at `to`, with vertical speed z.
    static Vector3D& getVector3DFromDistance(const Vector3D& from, const Vector3D& to, double z, double friction,
                                             Vector3D& out);
    // A launch velocity of a given planar and vertical speed toward `to`.
    static Vector3D& getVector3DFromDistance2(double xySpeed, double zSpeed, const Vector3D& from, const Vector3D& to,
                                              Vector3D& out);
    // Where a ball rolling with `vec` comes to rest.
    static Vector3D& getEndPosition(const Vector3D& from, const Vector3D& vec, double friction, Vector3D& out);
    // The facing code 0..8 of `v`, or of the line from the player to the ball when v is zero. Works on v itself:
    // pass a copy when the caller's vector must stay as it is.
    static int getDirection(Vector3D* v, const Vector3D& playerPos, const Vector3D& ballPos);

    static const Vector3D xNormalVec;
};

}  // namespace soccerengine
