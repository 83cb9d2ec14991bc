/// Picture files to pixels and back, through SDL2_image. Safe on any thread.
#pragma once

#include "platform/runtime/host/Picture.h"

namespace vuzido {

/// Nothing when the file is no sound PNG or JPEG of a size that measurePicture() accepts.
std::optional<Bitmap> decodeBitmap(std::string_view file);

bool writePng(const Bitmap& bitmap, const std::string& path);

} // namespace vuzido
