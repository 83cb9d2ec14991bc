/// Points, rectangles and affine transforms. y grows downwards, and angles turn clockwise.
#pragma once

namespace vuzido {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle with these two opposite corners.
    static Rect spanning(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    /// The largest rectangle of the given proportions that fits in the middle of this one.
    Rect fitting(double innerWidth, double innerHeight) const;

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool invertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    Matrix inverted() const;
    /// How much the transform enlarges, along the axis that it enlarges more.
    double scale() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace vuzido
