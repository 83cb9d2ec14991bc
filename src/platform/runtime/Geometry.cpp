/*
 * Computes rectangles and affine transforms by value, without changing the operands.
 * Rect::spanning() accepts corners in any order, and union and the transform of a rectangle build
 * on it to get sizes that are not negative.
 */
#include "platform/runtime/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vuzido {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::united(const Rect& other) const {
    return spanning({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that do not meet give a size of 0 in at least one direction instead of a negative
    // one.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::fitting(double innerWidth, double innerHeight) const {
    // The tighter direction decides: 50 x 50 in 200 x 100 takes min(4, 2) = 2, which gives 100 x
    // 100 with 50 free on either side. Both inner sizes must be above 0.
    const double factor = std::min(width / innerWidth, height / innerHeight);
    const Point size{innerWidth * factor, innerHeight * factor};
    return {x + (width - size.x) / 2, y + (height - size.y) / 2, size.x, size.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Rect diagonal = Rect::spanning(apply(rect.topLeft()), apply(Point{rect.right(), rect.bottom()}));
    // Without rotation or skew two opposite corners determine the result; otherwise the other two
    // may stick out further.
    if (b == 0 && c == 0) {
        return diagonal;
    }
    return diagonal.united(Rect::spanning(apply(Point{rect.right(), rect.y}), apply(Point{rect.x, rect.bottom()})));
}

Matrix Matrix::inverted() const {
    if (!invertible()) {
        return {};
    }
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

double Matrix::scale() const {
    // Compares the lengths that the unit steps along x and y get: a = 3, b = 4, c = 0, d = 2 gives
    // max(5, 2) = 5.
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace vuzido
