/*
 * Wraps stb_truetype: load() parses a face, the constructor derives the scale from font units to
 * ems and the baseline, and the metric methods multiply by that scale. rasterise() renders one
 * glyph at a subpixel position into a mask that the caller can reuse.
 */
#include "platform/display/text/Font.h"

#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace vuzido {

namespace {

constexpr double LINE_HEIGHT = 1.15;
constexpr double USUAL_CAP_HEIGHT = 0.7;

} // namespace

std::unique_ptr<Font> Font::load(std::string_view file) {
    constexpr std::size_t HEADER_BYTES = 12;
    auto info = std::make_unique<stbtt_fontinfo>();
    // stbtt_InitFont is given no length, so data too short for a header is refused first. The font
    // keeps pointing into `file`, whose bytes must outlive it.
    if (file.size() < HEADER_BYTES ||
        stbtt_InitFont(info.get(), reinterpret_cast<const unsigned char*>(file.data()), 0) == 0) {
        return nullptr;
    }
    return std::make_unique<Font>(std::move(info));
}

Font::Font(std::unique_ptr<stbtt_fontinfo> info)
    : _info(std::move(info)), _em(stbtt_ScaleForMappingEmToPixels(_info.get(), 1)), _lineHeight(LINE_HEIGHT) {
    // Display faces declare all sorts of ascents. Centring the capitals makes each sit in the middle of its button.
    int left = 0, bottom = 0, right = 0, top = 0;
    const bool measured = stbtt_GetCodepointBox(_info.get(), 'H', &left, &bottom, &right, &top) != 0;
    // With capitals 0.7 high standing on the baseline, this gives (1.15 + 0.7) / 2 = 0.925, which
    // leaves 0.225 both above and below them.
    _baseline = (LINE_HEIGHT + (measured ? (top + bottom) * _em : USUAL_CAP_HEIGHT)) / 2;
}

// Defined here because the header only declares stbtt_fontinfo, and deleting it needs the full
// type.
Font::~Font() = default;

int Font::glyphOf(char32_t character) const {
    return stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
}

double Font::advance(int glyph) const {
    int width = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &width, nullptr);
    return width * _em;
}

double Font::kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(_info.get(), left, right) * _em;
}

void Font::rasterise(int glyph, double size, Point origin, GlyphMask& mask) const {
    const auto scale = static_cast<float>(size * _em);
    // Whole pixels place the mask and the fraction shifts the outline. Rounding down keeps the
    // shift from 0 to 1 for negatives too: -0.25 becomes pixel -1 and shift 0.75.
    const Point pixel{std::floor(origin.x), std::floor(origin.y)};
    const auto shiftX = static_cast<float>(origin.x - pixel.x);
    const auto shiftY = static_cast<float>(origin.y - pixel.y);

    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(_info.get(), glyph, scale, scale, shiftX, shiftY, &left, &top, &right, &bottom);
    mask.left = static_cast<int>(pixel.x) + left;
    mask.top = static_cast<int>(pixel.y) + top;
    mask.width = right - left;
    mask.height = bottom - top;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    // A glyph without an outline, such as a space, has an empty box and nothing to render.
    if (!mask.coverage.empty()) {
        stbtt_MakeGlyphBitmapSubpixel(_info.get(), mask.coverage.data(), mask.width, mask.height, mask.width, scale,
                                      scale, shiftX, shiftY, glyph);
    }
}

} // namespace vuzido
