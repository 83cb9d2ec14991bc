/// One TrueType face. Metrics are in ems: multiply by the text's size.
#pragma once

#include "platform/runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct stbtt_fontinfo;

namespace vuzido {

/// The coverage of one glyph, a byte a pixel, and where its top left pixel lies.
struct GlyphMask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Font final {
public:
    /// Null when the file is no font.
    static std::unique_ptr<Font> load(std::string_view file);

    explicit Font(std::unique_ptr<stbtt_fontinfo> info);
    ~Font();

    /// 0 when the face lacks the character.
    int glyphOf(char32_t character) const;
    double advance(int glyph) const;
    double kerning(int left, int right) const;

    double lineHeight() const { return _lineHeight; }
    /// From the top of a line.
    double baseline() const { return _baseline; }

    /// `origin` is on the baseline, in pixels.
    void rasterise(int glyph, double size, Point origin, GlyphMask& mask) const;

private:
    std::unique_ptr<stbtt_fontinfo> _info;
    double _em;
    double _lineHeight;
    double _baseline;
};

} // namespace vuzido
