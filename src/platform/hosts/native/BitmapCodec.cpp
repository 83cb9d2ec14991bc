#include "platform/hosts/native/BitmapCodec.h"

#include "platform/runtime/Handle.h"

#include <SDL_image.h>
#include <algorithm>
#include <mutex>
#include <span>

namespace vuzido {

namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int BYTES_PER_PIXEL = 4;
constexpr unsigned OPAQUE = 255;

/// SDL2_image starts each codec at its first use, and does so without a lock.
void startCodecs() {
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Replaces each colour component by `convert(component, alpha)`.
template <class Convert>
void convertColors(std::span<std::uint8_t> pixels, Convert convert) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += BYTES_PER_PIXEL) {
        if (const unsigned alpha = pixel[3]; alpha != OPAQUE) {
            pixel[0] = convert(pixel[0], alpha);
            pixel[1] = convert(pixel[1], alpha);
            pixel[2] = convert(pixel[2], alpha);
        }
    }
}

Surface surfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

std::optional<Bitmap> decodeBitmap(std::string_view file) {
    const auto size = measurePicture(file);
    if (!size) {
        return std::nullopt;
    }
    startCodecs();
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded || decoded->w != size->width || decoded->h != size->height) {
        return std::nullopt;
    }

    Bitmap bitmap{size->width, size->height, std::vector<std::uint8_t>(size->width * size->height * BYTES_PER_PIXEL)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
        return std::nullopt;
    }
    convertColors(bitmap.pixels, [](unsigned color, unsigned alpha) { return (color * alpha + OPAQUE / 2) / OPAQUE; });
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    Bitmap straight = bitmap;
    convertColors(straight.pixels, [](unsigned color, unsigned alpha) {
        return alpha == 0 ? 0 : std::min(OPAQUE, (color * OPAQUE + alpha / 2) / alpha);
    });
    startCodecs();
    const Surface surface = surfaceOver(straight);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace vuzido
