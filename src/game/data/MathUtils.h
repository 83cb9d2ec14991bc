#pragma once

/// Geometry on plain numbers. Angles are in degrees unless a function says radians.

#include "platform/runtime/Geometry.h"

#include <numbers>

namespace vuzido::MathUtils {

/// Brought into [0, 360).
double formatAngle(double angle);
/// `angle1 - angle2`, brought into [-180, 180].
double getShortestDifferenceBetweenAngles(double angle1, double angle2);

constexpr double degreeToRadian(double angle) {
    return angle * std::numbers::pi / 180;
}

constexpr double radianToDegree(double angle) {
    return angle * 180 / std::numbers::pi;
}

/// In radians.
double convertToAngleFromOrigin(double x, double y);
/// The turn from the first vector to the second, in radians.
double getAngle(double x1, double y1, double x2, double y2);

/// 1 or -1; zero counts as positive.
constexpr int getSign(double n) {
    return n < 0 ? -1 : 1;
}

constexpr double constraint(double value, double min, double max) {
    return value < min ? min : value > max ? max : value;
}

constexpr Point middlePoint(double x1, double y1, double x2, double y2) {
    return {(x1 + x2) / 2, (y1 + y2) / 2};
}

constexpr double getSquareDistance(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double getDistance(double x1, double y1, double x2, double y2);
double getDistanceFromOrigin(double x, double y);

bool circleIntersectsRectangle(const Rect& rect, Point center, double radius);
/// `touching` says whether a circle that only just reaches an end of the segment counts.
bool circleIntersectsSegment(Point p1, Point p2, Point center, double radius, bool touching = true);
/// Ends count; parallel segments never cross, even when they overlap.
bool segmentIntersectsSegment(Point s1A, Point s1B, Point s2A, Point s2B);

} // namespace vuzido::MathUtils
