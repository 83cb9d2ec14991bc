/// Picture files to pixels and back, through SDL2_image and libpng. Safe on any thread.
#pragma once

#include "platform/runtime/host/Picture.h"

struct SDL_Surface;

namespace vuzido {

/// A decoded picture that stays as compact as its file allows: with a palette, one byte a pixel.
class DecodedPicture final {
public:
    /// Nothing when the file is no sound PNG or JPEG of a size that measurePicture() accepts.
    static std::optional<DecodedPicture> of(std::string_view file);

    PictureSize size() const;
    /// Fills a bitmap of the picture's width with the rows from `top` on, as far as there are any.
    void copyRows(int top, Bitmap& rows) const;

private:
    explicit DecodedPicture(std::shared_ptr<SDL_Surface> premultiplied) : _surface(std::move(premultiplied)) {}

    std::shared_ptr<SDL_Surface> _surface;
};

/// All the rows at once.
std::optional<Bitmap> decodeBitmap(std::string_view file);

bool writePng(const Bitmap& bitmap, const std::string& path);

} // namespace vuzido
