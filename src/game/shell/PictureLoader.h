/// Fetches and decodes a picture that is in no atlas.
///
///     loadPicture(*this, address, [this](const Texture& picture) { if (picture) add<Image>(picture); });
#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Owner.h"

namespace vuzido {

/// `address` is http or https, or names a file beside the game. `onDone` runs later, unless `owner` goes first; its
/// texture is null when the file is missing, too large, or no sound PNG or JPEG.
void loadPicture(const Owner& owner, const std::string& address, Texture::Completion onDone);

} // namespace vuzido
