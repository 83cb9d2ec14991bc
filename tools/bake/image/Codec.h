/// Picture files.
#pragma once

#include "bake/image/Image.h"

#include <string>

namespace vuzido::bake {

/// A PNG with exactly these pixels, made quickly.
std::string encodeExactPng(const Image& image);

/// A small PNG that looks the same. Clear pixels stay clear and solid ones solid.
std::string encodePng(const Image& image);

/// Alpha is ignored.
std::string encodeJpeg(const Image& image);

Image decodePng(std::string_view bytes);

} // namespace vuzido::bake
