/// Picture files.
#pragma once

#include "bake/image/Image.h"

#include <string>

namespace vuzido::bake {

/// A PNG with exactly these pixels, made quickly.
std::string encodeExactPng(const Image& image);

enum class Format {
    Png,        ///< true colour, within 2 of 255 of the picture; clear pixels stay clear and solid ones solid
    PalettePng, ///< 256 colours, dithered: under half the size, for a grain that shows only when enlarged
    Jpeg,       ///< alpha is ignored
};

std::string encode(const Image& image, Format format);

/// With its dot.
std::string extensionOf(Format format);

Image decodePng(std::string_view bytes);

} // namespace vuzido::bake
