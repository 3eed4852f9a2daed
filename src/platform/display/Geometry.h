// Points, rectangles and 2D affine matrices: the arithmetic of the display tree.
#pragma once

#include <algorithm>
#include <cmath>

namespace dugout {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Edges included, as a touch on the border of a button is on the button.
    bool contains(double px, double py) const { return px >= x && py >= y && px <= x + width && py <= y + height; }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    Rectangle united(const Rectangle& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point apply(Point p) const { return apply(p.x, p.y); }

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const {
        return {then.a * a + then.c * b,
                then.b * a + then.d * b,
                then.a * c + then.c * d,
                then.b * c + then.d * d,
                then.a * tx + then.c * ty + then.tx,
                then.b * tx + then.d * ty + then.ty};
    }
    // A singular matrix (an object scaled to zero) inverts to the identity, so nothing divides by zero.
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // The axis-aligned box of a transformed rectangle.
    Rectangle transformBounds(const Rectangle& r) const {
        Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace dugout
