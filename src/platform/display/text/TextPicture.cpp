/*
 * Finds or builds the texture for a laid-out text. TextPicture::of searches a list of weak
 * references for a live picture with equal text, format, frame and density, and otherwise has
 * rasterise fill a new one. That walks the layout's lines, stamps the inked glyphs onto a canvas,
 * runs the filters over the result and makes the bitmap a texture. The list owns nothing, so a
 * picture lives only as long as its users hold it.
 */
#include "platform/display/text/TextPicture.h"

#include "platform/display/text/TextCanvas.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr double MAX_SIDE = 4000;
/// How far ink may reach beyond its line, in ems: accents, tails, slanted capitals.
constexpr double OVERHANG = 0.2;

struct LivePictures {
    std::vector<std::weak_ptr<const TextPicture>> all;
};

double reachOf(const GlowFilter& glow) {
    return glow.blur / 2;
}

double reachOf(const BevelFilter&) {
    return 0;
}

double reachOf(const DropShadowFilter& shadow) {
    return std::abs(shadow.distance) + shadow.blur / 2;
}

void rasterise(TextPicture& picture, const TextLayout& layout) {
    double margin = OVERHANG * layout.size();
    for (const TextFilter& filter : picture.format.filters) {
        margin += std::visit([](const auto& one) { return reachOf(one); }, filter);
    }
    const Rect area = layout.bounds().inflated(margin);
    // The density gives way when the longer side would pass MAX_SIDE: 5000 units at density 2 are
    // drawn at 0.8. picture.density keeps the requested value, since later lookups compare against
    // it.
    const double density = std::min(picture.density, MAX_SIDE / std::max(area.width, area.height));
    // On whole pixels, so that the rounded baselines still fall on whole rows after the
    // subtraction.
    const Point corner{std::floor(area.x * density) - 1, std::floor(area.y * density) - 1};

    // The corner lies up to 2 pixels outside the area and the cast drops up to 1 more, so 4 spare
    // pixels cover the far edges.
    TextCanvas canvas(static_cast<int>(area.width * density) + 4, static_cast<int>(area.height * density) + 4, density);
    GlyphMask mask;
    PlacedBitmap ink;
    const auto& glyphs = layout.glyphs();
    for (const TextLayout::Line& line : layout.lines()) {
        const double baseline = std::round(layout.baselineOf(line) * density);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Glyph& glyph = glyphs[i];
            if (glyph.font) {
                glyph.font->rasterise(glyph.index, layout.size() * density, Point{glyph.x * density, baseline} - corner,
                                      mask);
                canvas.stamp(mask, glyph.color);
            } else if (glyph.run) {
                // The part of its word that this line holds, drawn from its left end.
                std::size_t end = i + 1;
                double left = glyph.x;
                // Neighbours that share a run are drawn in one call. The smallest x is needed
                // because the first character of a right-to-left word is not its leftmost.
                for (; end < line.end && glyphs[end].run == glyph.run; ++end) {
                    left = std::min(left, glyphs[end].x);
                }
                const auto from = static_cast<std::size_t>(glyph.index);
                glyph.run->draw(from, from + (end - i), layout.size() * density,
                                Point{left * density, baseline} - corner, glyph.color, ink);
                canvas.stamp(ink);
                i = end - 1;
            }
        }
    }
    for (const TextFilter& filter : picture.format.filters) {
        std::visit([&](const auto& one) { canvas.apply(one); }, filter);
    }
    picture.texture = Texture::fromBitmap(std::make_shared<Bitmap>(canvas.takeBitmap()), density);
    picture.origin = corner * (1 / density);
}

} // namespace

std::shared_ptr<const TextPicture> TextPicture::of(const std::string& text, const TextFormat& format,
                                                   const TextLayout& layout, double density) {
    auto& live = Runtime::service<LivePictures>().all;
    // With the expired entries gone, lock() below yields a picture for each one left.
    std::erase_if(live, [](const auto& picture) { return picture.expired(); });
    for (const auto& known : live) {
        auto picture = known.lock();
        if (picture->text == text && picture->density == density && picture->frame == layout.frame() &&
            picture->format == format) {
            return picture;
        }
    }

    auto picture = std::make_shared<TextPicture>(TextPicture{text, format, layout.frame(), density});
    // A text without width keeps an empty texture, but is listed and shared all the same.
    if (layout.bounds().width > 0) {
        rasterise(*picture, layout);
    }
    live.push_back(picture);
    return picture;
}

} // namespace vuzido
