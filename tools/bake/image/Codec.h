/// Picture files.
#pragma once

#include "bake/image/Image.h"

#include <string>

namespace vuzido::bake {

/// A PNG with exactly these pixels, made quickly.
std::string encodeExactPng(const Image& image);

} // namespace vuzido::bake
