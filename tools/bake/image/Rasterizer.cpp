/*
 * Renders SVG text through librsvg onto a cairo surface and converts the result to straight alpha.
 * The surface draws straight into `canvas`, which is declared before it and so outlives it. GLib
 * errors become exceptions in fail().
 */
#include "bake/image/Rasterizer.h"

#include "platform/runtime/Handle.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace vuzido::bake {
namespace {

[[noreturn]] void fail(GError* error) {
    // Frees the error after its message has been copied into the exception; a null error is
    // allowed.
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "the picture cannot be drawn");
}

Pixel fromCairo(std::uint32_t premultiplied) {
    const unsigned alpha = premultiplied >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Cairo stores colours multiplied by alpha, so this divides it out again, rounding to the
        // nearest: 64 at an alpha of 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has returned
        // above, as it cannot be divided by.
        return static_cast<std::uint8_t>(std::min(255u, ((premultiplied >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Image rasterize(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        fail(error);

    Image image(width, height);
    std::vector<std::uint32_t> canvas(image.pixels.size());
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error);
    // Cairo may hold back drawing until the flush, so the canvas is read only after it.
    cairo_surface_flush(surface.get());
    std::transform(canvas.begin(), canvas.end(), image.pixels.begin(), fromCairo);
    return image;
}

std::string rasterizerVersion() {
    return std::string(LIBRSVG_VERSION " ") + cairo_version_string();
}

} // namespace vuzido::bake
