/*
 * Fills a fixed rectangle with one colour, and gives that rectangle, transformed, as its bounds.
 */
#include "platform/display/Quad.h"

#include "platform/display/render/Painter.h"

namespace vuzido {

Quad::Quad(double width, double height, Rgb fill, double opacity) : color(fill), _rect{0, 0, width, height} {
    alpha = opacity;
}

void Quad::draw(Painter& painter) {
    painter.fill(_rect, Color::of(color));
}

} // namespace vuzido
