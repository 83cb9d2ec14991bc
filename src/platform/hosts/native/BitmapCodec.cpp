/*
 * Turns PNG and JPEG files into pixels with premultiplied alpha, and writes such pixels back as
 * PNG with straight alpha. A file is first measured, then decoded along one of two paths: palette
 * PNGs keep one byte a pixel and have only their colours premultiplied, everything else goes
 * through SDL2_image. Either way the result is a surface, and copyRows() widens its rows to RGBA
 * when they are wanted.
 */
#include "platform/hosts/native/BitmapCodec.h"

#include "platform/runtime/Handle.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <mutex>
#include <png.h>
#include <span>
#include <utility>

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
        // Opaque pixels are skipped because both conversions would leave them as they are.
        if (const unsigned alpha = pixel[3]; alpha != OPAQUE) {
            pixel[0] = convert(pixel[0], alpha);
            pixel[1] = convert(pixel[1], alpha);
            pixel[2] = convert(pixel[2], alpha);
        }
    }
}

Surface surfaceOver(Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it and keep its buffer.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

void premultiply(void* pixels, int count) {
    // Rounds to the nearest: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    convertColors({static_cast<std::uint8_t*>(pixels), static_cast<std::size_t>(count) * BYTES_PER_PIXEL},
                  [](unsigned color, unsigned alpha) { return (color * alpha + OPAQUE / 2) / OPAQUE; });
}

bool isPalettePng(std::string_view file) {
    // Eight bytes of signature, eight of chunk length and type, four each of width and height and
    // one of bit depth come before the colour type.
    constexpr std::size_t COLOR_TYPE_AT = 25;
    return file.starts_with("\x89PNG") && file.size() > COLOR_TYPE_AT && file[COLOR_TYPE_AT] == PNG_COLOR_TYPE_PALETTE;
}

/// SDL2_image would widen a palette with translucent colours to four bytes a pixel.
Surface decodeWithPalette(std::string_view file, PictureSize size) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> cleanUp(&png);
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 8, SDL_PIXELFORMAT_INDEX8));
    // The surface was made for the measured size, so the header must agree before libpng writes
    // rows into it.
    if (!surface || !png_image_begin_read_from_memory(&png, file.data(), file.size()) ||
        std::cmp_not_equal(png.width, size.width) || std::cmp_not_equal(png.height, size.height)) {
        return nullptr;
    }
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    std::array<SDL_Color, 256> colors{};
    if (!png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, colors.data())) {
        return nullptr;
    }
    // Premultiplying at most 256 palette entries does the work for all the pixels, which stay mere
    // indexes.
    premultiply(colors.data(), colors.size());
    SDL_SetPaletteColors(surface->format->palette, colors.data(), 0, colors.size());
    return surface;
}

Surface decodeTrueColor(std::string_view file) {
    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    // Without an alpha mask or a colour key every pixel is opaque, so the surface can keep its
    // own, often smaller, format.
    if (!surface || (surface->format->Amask == 0 && !SDL_HasColorKey(surface.get()))) {
        return surface;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion also turns a colour key into alpha. It may fail and leave null, hence the
        // next check.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface) {
        premultiply(surface->pixels, surface->w * surface->h);
    }
    return surface;
}

} // namespace

std::optional<DecodedPicture> DecodedPicture::of(std::string_view file) {
    const auto size = measurePicture(file);
    if (!size) {
        return std::nullopt;
    }
    Surface surface = isPalettePng(file) ? decodeWithPalette(file, *size) : decodeTrueColor(file);
    if (!surface || surface->w != size->width || surface->h != size->height) {
        return std::nullopt;
    }
    // Rows must be copied with their alpha; SDL's default for surfaces with alpha would blend them
    // into the target.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return DecodedPicture(std::move(surface));
}

PictureSize DecodedPicture::size() const {
    return {_surface->w, _surface->h};
}

void DecodedPicture::copyRows(int top, Bitmap& rows) const {
    // SDL clips this to the picture: from row 90 of 100, a bitmap of 20 rows gets 10, and the rest
    // stays untouched.
    const SDL_Rect wanted{0, top, rows.width, rows.height};
    SDL_BlitSurface(_surface.get(), &wanted, surfaceOver(rows).get(), nullptr);
}

std::optional<Bitmap> decodeBitmap(std::string_view file) {
    const auto picture = DecodedPicture::of(file);
    if (!picture) {
        return std::nullopt;
    }
    const auto [width, height] = picture->size();
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(width * height * BYTES_PER_PIXEL)};
    picture->copyRows(0, bitmap);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    Bitmap straight = bitmap;
    // Undoes premultiply() up to rounding: 200 at alpha 128 was stored as 100 and comes back as
    // 199. Zero alpha must not divide, and a colour above its alpha is capped at 255.
    convertColors(straight.pixels, [](unsigned color, unsigned alpha) {
        return alpha == 0 ? 0 : std::min(OPAQUE, (color * OPAQUE + alpha / 2) / alpha);
    });
    startCodecs();
    const Surface surface = surfaceOver(straight);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace vuzido
