/// Draws plain SVG.
#pragma once

#include "bake/image/Image.h"

#include <string>

namespace vuzido::bake {

/// The picture's view box, stretched over so many pixels.
Image rasterize(const std::string& svg, int width, int height);

/// Changes when the same SVG might give other pixels.
std::string rasterizerVersion();

} // namespace vuzido::bake
