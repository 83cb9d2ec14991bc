/*
 * Stores figures as rings of edge points, each with an outward direction, and draws them as filled
 * quads. The drawing methods all end in drawRoundRect() or drawPolygon(), which add a figure with
 * its style and bounds. draw() shifts the edge points along their directions to get the fill, the
 * line and their fading rims. The width of a rim comes from the painter's scale at that moment, so
 * a figure need not be rebuilt when its scale changes.
 */
#include "platform/display/Shape.h"

#include "platform/display/render/Painter.h"

#include <cmath>
#include <numbers>

namespace vuzido {

namespace {

Color faded(Color color) {
    color.alpha = 0;
    return color;
}

// The lower limit on the length makes two equal points give a zero vector instead of a division by
// zero.
Point leftNormal(Point from, Point to) {
    const Point along = to - from;
    return Point{along.y, -along.x} * (1 / std::max(along.length(), 1e-9));
}

} // namespace

void Shape::drawRoundRect(const Rect& rect, double cornerRadius, const ShapeStyle& style) {
    // A corner cannot pass the middle of a side: 15 on a 300 by 20 rectangle becomes 10.
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (radius <= 0) {
        drawPolygon({rect.topLeft(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}},
                    style);
        return;
    }

    // The arc centres start at the bottom right because angle 0 points right and y grows
    // downwards; each arc turns a quarter further.
    const Rect centers = rect.inflated(-radius);
    const std::array<Point, 4> arcs{{{centers.right(), centers.bottom()},
                                     {centers.x, centers.bottom()},
                                     centers.topLeft(),
                                     {centers.right(), centers.y}}};
    // A radius of 15 gives 2 * 3.87, so 7 segments for each quarter circle.
    const int segments = static_cast<int>(std::clamp(2 * std::sqrt(radius), 4.0, 32.0));
    Figure figure{.style = style, .bounds = rect.inflated(style.lineWidth / 2)};
    for (int arc = 0; arc < 4; ++arc) {
        // Both ends of an arc are included; the straight sides run from the end of one arc to the
        // start of the next.
        for (int i = 0; i <= segments; ++i) {
            const double angle = (arc + static_cast<double>(i) / segments) * std::numbers::pi / 2;
            const Point outwards{std::cos(angle), std::sin(angle)};
            figure.corners.push_back({arcs[static_cast<std::size_t>(arc)] + outwards * radius, outwards});
        }
    }
    _figures.push_back(std::move(figure));
}

void Shape::drawCircle(Point center, double radius, const ShapeStyle& style) {
    // A square with sides of twice the radius, so its four arcs share one centre and close into a
    // circle.
    drawRoundRect(Rect{center.x, center.y}.inflated(radius), radius, style);
}

void Shape::drawPolygon(std::vector<Point> corners, const ShapeStyle& style) {
    const std::size_t count = corners.size();
    if (count < 3) {
        return;
    }
    const Point first = corners[1] - corners[0];
    const Point second = corners[2] - corners[1];
    // The sign of this cross product tells which way the corners run. They are put in the order in
    // which leftNormal() points out of the figure.
    if (first.x * second.y < first.y * second.x) {
        std::reverse(corners.begin(), corners.end());
    }

    Figure figure{.style = style, .bounds = Rect::spanning(corners[0], corners[0])};
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = leftNormal(corners[(i + count - 1) % count], corners[i]);
        const Point after = leftNormal(corners[i], corners[(i + 1) % count]);
        // At a right angle this is 1 and the direction is the sum of both normals, such as (1,
        // -1); on a straight edge it is 2 and the direction is the normal itself. The floor of 0.1
        // keeps a sharp corner from shooting out further than about 4.5 units.
        const double bluntness = std::max(1 + before.x * after.x + before.y * after.y, 0.1);
        figure.corners.push_back({corners[i], (before + after) * (1 / bluntness)});
        figure.bounds = figure.bounds.united(Rect::spanning(corners[i], corners[i]));
    }
    figure.bounds = figure.bounds.inflated(style.lineWidth / 2);
    _figures.push_back(std::move(figure));
}

void Shape::drawLine(Point from, Point to, Color color, double width) {
    const Point side = leftNormal(from, to) * (width / 2);
    drawPolygon({from + side, to + side, to - side, from - side}, {.fill = color});
}

Rect Shape::boundsUnder(const Matrix& matrix) const {
    Rect all = _figures.empty() ? Rect{} : _figures.front().bounds;
    for (const Figure& figure : _figures) {
        all = all.united(figure.bounds);
    }
    return matrix.apply(all);
}

/// Every edge fades out over one surface pixel, which smooths it without multisampling.
void Shape::draw(Painter& painter) {
    // Half a surface pixel in the figure's own units: 0.25 at scale 2.
    const double half = 0.5 / painter.matrix().scale();
    for (const Figure& figure : _figures) {
        const auto [fill, line, lineWidth] = figure.style;
        if (fill.alpha > 0) {
            const auto inner = [&](std::size_t i) {
                // With an odd number of corners the last quad repeats the final corner and becomes
                // a triangle.
                const Corner& corner = figure.corners[std::min(i, figure.corners.size() - 1)];
                return Painter::TintedPoint{corner.at - corner.outwards * half, figure.style.fill};
            };
            // A fan from corner 0, which covers convex figures only. Six corners give the quads 0
            // 1 2 3 and 0 3 4 5.
            for (std::size_t i = 1; i + 1 < figure.corners.size(); i += 2) {
                painter.fill({inner(0), inner(i), inner(i + 1), inner(i + 2)});
            }
            drawBand(painter, figure, -half, fill, half, faded(fill));
        }
        if (line.alpha > 0 && lineWidth > 0) {
            const double solid = std::max(lineWidth / 2 - half, 0.0);
            drawBand(painter, figure, -solid - 2 * half, faded(line), -solid, line);
            drawBand(painter, figure, -solid, line, solid, line);
            drawBand(painter, figure, solid, line, solid + 2 * half, faded(line));
        }
    }
}

void Shape::drawBand(Painter& painter, const Figure& figure, double inner, Color innerColor, double outer,
                     Color outerColor) {
    // Starting from the last corner closes the ring.
    const Corner* from = &figure.corners.back();
    for (const Corner& to : figure.corners) {
        painter.fill({{{from->at + from->outwards * inner, innerColor},
                       {from->at + from->outwards * outer, outerColor},
                       {to.at + to.outwards * outer, outerColor},
                       {to.at + to.outwards * inner, innerColor}}});
        from = &to;
    }
}

} // namespace vuzido
