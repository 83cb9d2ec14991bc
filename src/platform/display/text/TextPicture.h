/// A text as a texture. Texts that look alike share one: forty equal scores are rasterised once and drawn together.
#pragma once

#include "platform/display/Texture.h"
#include "platform/display/text/TextLayout.h"

namespace vuzido {

struct TextPicture {
    /// `layout` is that of `text` in `format`.
    static std::shared_ptr<const TextPicture> of(const std::string& text, const TextFormat& format,
                                                 const TextLayout& layout, double density);

    std::string text;
    TextFormat format;
    Rect frame;
    double density;

    Texture texture;
    Point origin; ///< Where the texture lies in the frame's space.
};

} // namespace vuzido
