/*
 * Normalises angles, measures distances and tests circles, rectangles and segments for contact.
 * The functions keep no state. The segment tests rest on dot and cross products and compare
 * positions as fractions of a segment's length, where 0 is its start and 1 its end.
 */
#include "game/data/MathUtils.h"

#include <cmath>

namespace vuzido::MathUtils {
namespace {

constexpr double FULL_TURN = 360;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

bool isOnSegment(double position) {
    return position >= 0 && position <= 1;
}

} // namespace

double formatAngle(double angle) {
    // `fmod` keeps the sign of its first argument: -30 stays -30 and becomes 330 below.
    const double rest = std::fmod(angle, FULL_TURN);
    // A tiny negative rest rounds up to a whole turn, hence the second fmod.
    return rest < 0 ? std::fmod(rest + FULL_TURN, FULL_TURN) : rest;
}

double getShortestDifferenceBetweenAngles(double angle1, double angle2) {
    const double difference = std::fmod(angle1 - angle2, FULL_TURN);
    // 350 and 10 differ by 340, which is more than half a turn and becomes -20. Exactly 180 or
    // -180 is left as it is.
    return std::abs(difference) > FULL_TURN / 2 ? difference - getSign(difference) * FULL_TURN : difference;
}

double convertToAngleFromOrigin(double x, double y) {
    return std::atan2(y, x);
}

double getAngle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2, x2) - std::atan2(y1, x1);
}

double getDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt(getSquareDistance(x1, y1, x2, y2));
}

double getDistanceFromOrigin(double x, double y) {
    return getDistance(0, 0, x, y);
}

bool circleIntersectsRectangle(const Rect& rect, Point center, double radius) {
    // Clamping the centre gives the rectangle's nearest point. A centre inside is its own nearest
    // point, at distance 0.
    const double nearestX = constraint(center.x, rect.x, rect.right());
    const double nearestY = constraint(center.y, rect.y, rect.bottom());
    return getDistance(center.x, center.y, nearestX, nearestY) <= radius;
}

bool circleIntersectsSegment(Point p1, Point p2, Point center, double radius, bool touching) {
    const Point along = p2 - p1;
    const double squareLength = dot(along, along);
    // Where the centre projects onto the line, as a fraction of the segment. A segment of no
    // length gets -1, which avoids a division by zero and leads to the distance from `p1`.
    const double foot = squareLength > 0 ? dot(center - p1, along) / squareLength : -1;
    if (isOnSegment(foot)) {
        const double area = cross(along, center - p1);
        // The cross product is the distance from the line times the segment's length, so comparing
        // squares needs neither root nor division. Equality counts here whatever `touching` says.
        return area * area <= radius * radius * squareLength;
    }
    const double distance = (center - (foot > 1 ? p2 : p1)).length();
    return touching ? distance <= radius : distance < radius;
}

bool segmentIntersectsSegment(Point s1A, Point s1B, Point s2A, Point s2B) {
    const Point first = s1B - s1A;
    const Point second = s2B - s2A;
    const Point offset = s1A - s2A;
    const double turn = cross(first, second);
    // Testing `turn` first keeps parallel segments from dividing by zero. For (0,0)-(2,0) and
    // (1,-1)-(1,1) it is 4 and both fractions are 0.5, so they cross.
    return turn != 0 && isOnSegment(cross(first, offset) / turn) && isOnSegment(cross(second, offset) / turn);
}

} // namespace vuzido::MathUtils
