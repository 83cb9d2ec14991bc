/*
 * Turns textures into self-contained drawings and drawings into images. readDrawings expands each
 * texture to plain SVG up front; draw() rasterizes later, and only through the cache.
 */
#include "bake/atlas/Drawing.h"

#include "bake/image/Codec.h"
#include "bake/image/Rasterizer.h"
#include "bake/support/Parallel.h"
#include "bake/svg/Expander.h"

#include <fmt/core.h>

#include <cmath>

namespace vuzido::bake {

// Must work from the wanted density, as trueDensity() is derived from this result.
int Drawing::pixelWidth() const {
    return static_cast<int>(std::max(1.0, std::round(width * density)));
}

int Drawing::pixelHeight() const {
    // Uses the density that the rounded width gave, so one number holds for both sides: 33 by 99
    // units at 1.5 become 50 pixels wide and 150 high, not 149.
    return static_cast<int>(std::max(1.0, std::round(height * trueDensity())));
}

// Name and place are left out, so equal drawings share one cached picture.
std::string Drawing::fingerprint() const {
    return fmt::format("{} {} {}", digest(svg), pixelWidth(), pixelHeight());
}

Image Drawing::draw(const Cache& cache) const {
    try {
        // Checked before any rasterizing; exactly 4096 pixels still pass.
        if (std::max(pixelWidth(), pixelHeight()) > LARGEST_SIDE)
            throw std::runtime_error(fmt::format("\"{}\" has more than {} pixels a side", name, LARGEST_SIDE));
        return decodePng(cache.get(fmt::format("drawing {} {}", rasterizerVersion(), fingerprint()),
                                   [&] { return encodeExactPng(rasterize(svg, pixelWidth(), pixelHeight())); }));
    } catch (const std::runtime_error& error) {
        throw SourceError(place + ": " + error.what());
    }
}

std::vector<Drawing> readDrawings(Library& library, const fs::path& folder, double density) {
    const std::vector<TextureSource> textures = readFolder(library, folder, folder);
    std::vector<Drawing> drawings(textures.size());
    inParallel(textures.size(), [&](std::size_t index) {
        const TextureSource& texture = textures[index];
        // A density of zero or less counts as none given. The values must follow the order of
        // Drawing's fields.
        drawings[index] = {texture.name,
                           library.locate(texture.node),
                           expand(library, texture),
                           texture.width,
                           texture.height,
                           texture.density > 0 ? texture.density : density};
    });
    return drawings;
}

} // namespace vuzido::bake
