/// Smooth-edged vector figures, sharp at any scale.
///
///     shape->drawRoundRect({0, 0, 300, 200}, 15, {.fill = Color::of(0xBDE3FE, 0.6), .line = Color::of(0x003E8A),
///     .lineWidth = 8});
#pragma once

#include "platform/display/DisplayObject.h"

namespace vuzido {

struct ShapeStyle {
    Color fill{.alpha = 0};
    Color line{.alpha = 0};
    double lineWidth = 0; ///< Centred on the figure's edge, and counted in the bounds.
};

class Shape final : public DisplayObject {
public:
    void drawRect(const Rect& rect, const ShapeStyle& style) { drawRoundRect(rect, 0, style); }
    void drawRoundRect(const Rect& rect, double cornerRadius, const ShapeStyle& style);
    void drawCircle(Point center, double radius, const ShapeStyle& style);
    /// The corners of a convex figure, in either direction.
    void drawPolygon(std::vector<Point> corners, const ShapeStyle& style);
    void drawLine(Point from, Point to, Color color, double width);
    void clear() { _figures.clear(); }

    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(Painter& painter) override;

private:
    struct Corner {
        Point at;
        Point outwards; ///< Moves both of the corner's edges out by one unit.
    };

    struct Figure {
        std::vector<Corner> corners;
        ShapeStyle style;
        Rect bounds;
    };

    static void drawBand(Painter& painter, const Figure& figure, double inner, Color innerColor, double outer,
                         Color outerColor);

    std::vector<Figure> _figures;
};

} // namespace vuzido
