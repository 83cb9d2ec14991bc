/// Shows a texture, at the texture's size.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace vuzido {

class Image : public DisplayObject {
public:
    explicit Image(Texture shown = {}) : texture(std::move(shown)) {}

    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(Painter& painter) override;

    Texture texture;
    Rgb color = WHITE; ///< Multiplies the texture's colours.
};

} // namespace vuzido
