/*
 * Turns pixels into PNG or JPEG bytes and reads PNG back. Both kinds of PNG end in pngFile(),
 * which compresses rows that already carry their filter byte and wraps them in chunks. True-colour
 * rows come from predictedRows(), whose tolerance decides between exact and slightly rounded
 * pixels; palette rows hold indexes found by libimagequant. JPEG goes through libjpeg alone.
 */
#include "bake/image/Codec.h"

#include "platform/runtime/Handle.h"

#include <cstdio>

#include <jpeglib.h>
#include <libdeflate.h>
#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace vuzido::bake {
namespace {

constexpr int JPEG_QUALITY = 82;
constexpr int QUICK = 1, THOROUGH = 9;
constexpr float DITHERING = 0.85F;
constexpr int PALETTE_SPEED = 3;
/// How far a channel of a true-colour picture may stray, of 255.
constexpr int TOLERANCE = 2;

enum PngFilter : char { NONE = 0, PAETH = 4 };
enum PngColor : char { PALETTE = 3, RGBA = 6 };

// PNG stores its numbers with the high byte first, whatever the machine does: 258 becomes the
// bytes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum also covers the type.
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string pngFile(const Image& image, PngColor color, const std::string& chunks, const std::string& rows,
                    int effort) {
    const Handle<libdeflate_compressor, libdeflate_free_compressor> compressor(libdeflate_alloc_compressor(effort));
    // A buffer of the bound's size always has room for the result; it is then cut to the bytes
    // really used.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size()));
    // Eight bits a channel, the colour type, then the standard compression, the standard filters
    // and no interlacing.
    const std::string header = bigEndian(image.width) + bigEndian(image.height) + std::string{8, color, 0, 0, 0};
    // The order matters: the header comes first, and a palette with its transparency must stand
    // before the pixel data.
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunks + chunk("IDAT", packed) + chunk("IEND", "");
}

// Picks the neighbour nearest to left + up - corner. With left 100, up 110 and corner 100 the
// estimate is 110, so `up` wins. Ties go to left, then up, then corner; a decoder breaks them the
// same way, and another order here would garble the picture.
int paeth(int left, int up, int corner) {
    const int toLeft = std::abs(up - corner), toUp = std::abs(left - corner);
    const int toCorner = std::abs(left + up - 2 * corner);
    return toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
}

/// Rows as differences from what a decoder predicts. The differences are rounded to few values, which compress well,
/// and each prediction starts from the rounded pixels, so that the error never adds up.
std::string predictedRows(Image image, int tolerance) {
    std::string rows;
    rows.reserve(image.pixels.size() * 4 + image.height);
    for (int y = 0; y < image.height; ++y) {
        rows += static_cast<char>(PAETH);
        for (int x = 0; x < image.width; ++x) {
            Pixel& pixel = image.at(x, y);
            const Pixel left = x ? image.at(x - 1, y) : Pixel{}, up = y ? image.at(x, y - 1) : Pixel{};
            const Pixel corner = x && y ? image.at(x - 1, y - 1) : Pixel{};
            // The fainter a pixel, the less its colour matters.
            const int colorSlack = tolerance * (pixel.alpha > 160 ? 1 : pixel.alpha > 48 ? 3 : 9);
            const int alphaSlack = pixel.alpha == 0 || pixel.alpha == 255 ? 0 : std::min(tolerance, 1);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha}) {
                const int slack = channel == &Pixel::alpha ? alphaSlack : colorSlack, step = 2 * slack + 1;
                const int predicted = paeth(left.*channel, up.*channel, corner.*channel);
                const int difference = pixel.*channel - predicted;
                // Rounds to the nearest multiple of `step`, so the error is at most `slack`: with
                // a slack of 2 the step is 5, and a difference of 8 becomes (8 + 2) / 5 * 5 = 10.
                // A slack of 0 gives a step of 1 and changes nothing.
                const int rounded = (difference + (difference < 0 ? -slack : slack)) / step * step;
                pixel.*channel = static_cast<std::uint8_t>(std::clamp(predicted + rounded, 0, 255));
                // Taken anew from the clamped pixel, as clamping may have shortened the
                // difference. The cast wraps modulo 256, and so does a decoder's sum: from 200 to
                // 10 is -190, stored as 66, and 200 + 66 wraps to 10.
                rows += static_cast<char>(pixel.*channel - predicted);
            }
        }
    }
    return rows;
}

std::string palettePng(const Image& image) {
    const Handle<liq_attr, liq_attr_destroy> settings(liq_attr_create());
    liq_set_speed(settings.get(), PALETTE_SPEED);
    const Handle<liq_image, liq_image_destroy> source(
        liq_image_create_rgba(settings.get(), image.pixels.data(), image.width, image.height, 0));
    liq_result* found = nullptr;
    if (liq_image_quantize(source.get(), settings.get(), &found) != LIQ_OK)
        throw std::runtime_error("no palette can be found");
    const Handle<liq_result, liq_result_destroy> result(found);
    liq_set_dithering_level(result.get(), DITHERING);
    std::string indexes(image.pixels.size(), '\0'), rows, colors, alphas;
    // Remapping comes before the palette is fetched, because it may still refine the colours.
    liq_write_remapped_image(result.get(), source.get(), indexes.data(), indexes.size());
    // Rows stay unfiltered: indexes are mere labels, so differences between neighbours would say
    // little.
    for (int y = 0; y < image.height; ++y)
        rows += static_cast<char>(NONE) + indexes.substr(static_cast<std::size_t>(y) * image.width, image.width);
    const liq_palette& palette = *liq_get_palette(result.get());
    for (unsigned index = 0; index < palette.count; ++index) {
        const liq_color color = palette.entries[index];
        colors += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
        alphas += static_cast<char>(color.a);
    }
    return pngFile(image, PALETTE, chunk("PLTE", colors) + chunk("tRNS", alphas), rows, THOROUGH);
}

std::string jpegFile(const Image& image) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    const Handle<jpeg_compress_struct, jpeg_destroy_compress> cleanUp(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // Four bytes a pixel, the last one skipped, so that rows of Pixel can be handed over without a
    // copy. The defaults below depend on this colour space and must be set after it, and the
    // quality after them.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    // Not progressive: that would save few bytes, and start-up would wait for its slower decoding.
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        auto* row = const_cast<JSAMPLE*>(&image.at(0, y).red);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    // libjpeg allocates this buffer and leaves it to the caller. The pointer and size are final
    // only once compression has finished.
    const Handle<unsigned char, std::free> owned(bytes);
    return {reinterpret_cast<const char*>(bytes), size};
}

} // namespace

std::string encodeExactPng(const Image& image) {
    return pngFile(image, RGBA, "", predictedRows(image, 0), QUICK);
}

std::string encode(const Image& image, Format format) {
    if (format == Format::Png)
        return pngFile(image, RGBA, "", predictedRows(image, TOLERANCE), THOROUGH);
    return format == Format::Jpeg ? jpegFile(image) : palettePng(image);
}

std::string extensionOf(Format format) {
    return format == Format::Jpeg ? ".jpg" : ".png";
}

Image decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Set between the two calls, this makes libpng convert whatever the file holds to four 8-bit
    // channels, the layout of Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

} // namespace vuzido::bake
