/*
 * Draws one texture at its own size, tinted by a colour, and reports the same rectangle as its
 * bounds.
 */
#include "platform/display/Image.h"

#include "platform/display/render/Painter.h"

namespace vuzido {

Rect Image::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, texture.width(), texture.height()});
}

void Image::draw(Painter& painter) {
    painter.texture(texture, Color::of(color));
}

} // namespace vuzido
