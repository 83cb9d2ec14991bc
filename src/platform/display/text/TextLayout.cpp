#include "platform/display/text/TextLayout.h"

#include "platform/display/text/Fonts.h"
#include "platform/display/text/Markup.h"

#include <algorithm>
#include <limits>

namespace vuzido {

namespace {

/// Texts can come from a server. No screen has room for more than this.
constexpr std::size_t MAX_BYTES = 20'000;
constexpr double SHRINK_STEP = 0.96;
constexpr double SMALLEST_SHARE = 0.25;
constexpr double SHARE_FOR_OWN_BREAKS = 0.8;
constexpr double TOLERANCE = 1e-6;

bool isBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

TextLayout::Glyph glyphFor(const StyledCharacter& styled, const Font* face) {
    TextLayout::Glyph glyph{styled.character, nullptr, 0, styled.color, 0};
    if (!face || (styled.character < U' ' && !isBlank(styled.character))) {
        return glyph;
    }
    const char32_t wanted = isBlank(styled.character) ? U' ' : styled.character;
    const std::pair<const Font*, char32_t> candidates[] = {
        {face, wanted}, {Fonts::fallback(styled.bold), wanted}, {face, U'?'}};
    for (const auto& [font, character] : candidates) {
        if (const int index = font ? font->glyphOf(character) : 0; index != 0) {
            return {styled.character, wanted == U' ' ? nullptr : font, index, styled.color, font->advance(index)};
        }
    }
    return glyph;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, std::optional<double> width,
                       std::optional<double> height)
    : _size(format.size) {
    shape(text.substr(0, MAX_BYTES), format);
    const double wrapWidth = format.wordWrap && width ? *width : std::numeric_limits<double>::infinity();
    if (format.shrinkToFit) {
        shrinkToFit(wrapWidth, width, height);
    } else {
        breakLines(wrapWidth);
    }
    const Rect natural = bounds();
    _frame = {0, 0, width.value_or(natural.width), height.value_or(natural.height)};
    align(format);
}

Rect TextLayout::bounds() const {
    Rect all = _lines.front().box;
    for (const Line& line : _lines) {
        all = all.united(line.box);
    }
    return all;
}

Rect TextLayout::caretAt(std::size_t index) const {
    const Line& line =
        *std::find_if(_lines.begin(), _lines.end() - 1, [index](const Line& one) { return index < one.end; });
    double x = line.box.x;
    if (index < line.end) {
        x = _glyphs[index].x;
    } else if (line.end > line.first) {
        x = _glyphs[line.end - 1].x + _glyphs[line.end - 1].advance * _size;
    }
    return {x, line.box.y, 0, line.box.height};
}

std::size_t TextLayout::indexAt(Point point) const {
    const auto line =
        std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& one) { return point.y < one.box.bottom(); });
    const std::size_t last = line + 1 == _lines.end() ? line->end : line->end - 1;
    std::size_t index = line->first;
    while (index < last && point.x > _glyphs[index].x + _glyphs[index].advance * _size / 2) {
        ++index;
    }
    return index;
}

void TextLayout::shape(std::string_view text, const TextFormat& format) {
    const Font* regular = Fonts::find(format.font);
    const Font* bold = Fonts::find(format.font, true);
    if (regular) {
        _lineHeight = regular->lineHeight();
        _baseline = regular->baseline();
    }
    for (const StyledCharacter& styled : readMarkup(text, format)) {
        const Glyph glyph = glyphFor(styled, styled.bold ? bold : regular);
        if (glyph.font && !_glyphs.empty() && _glyphs.back().font == glyph.font) {
            _glyphs.back().advance += glyph.font->kerning(_glyphs.back().index, glyph.index);
        }
        _glyphs.push_back(glyph);
    }
}

/// False when a word was too long for a line of its own and had to be broken.
bool TextLayout::breakLines(double width) {
    _lines.clear();
    bool wordsWhole = true;
    std::size_t first = 0;
    std::size_t wordStart = 0;
    double pen = 0;
    for (std::size_t i = 0; i < _glyphs.size();) {
        const Glyph& glyph = _glyphs[i];
        pen += glyph.advance * _size;
        const bool overflows = glyph.font && i > first && pen > width + TOLERANCE;
        if (!overflows && !isBreak(glyph.character)) {
            ++i;
            wordStart = isBlank(glyph.character) ? i : wordStart;
            continue;
        }
        const bool splitsWord = overflows && wordStart == first;
        wordsWhole = wordsWhole && !splitsWord;
        const std::size_t end = splitsWord ? i : overflows ? wordStart : i + 1;
        addLine(first, end);
        i = first = wordStart = end;
        pen = 0;
    }
    addLine(first, _glyphs.size());
    return wordsWhole;
}

void TextLayout::addLine(std::size_t first, std::size_t end) {
    double pen = 0;
    double inked = 0;
    for (std::size_t i = first; i < end; ++i) {
        _glyphs[i].x = pen;
        pen += _glyphs[i].advance * _size;
        inked = _glyphs[i].font ? pen : inked;
    }
    const double height = _lineHeight * _size;
    _lines.push_back({first, end, {0, static_cast<double>(_lines.size()) * height, inked, height}});
}

void TextLayout::shrinkToFit(double wrapWidth, std::optional<double> width, std::optional<double> height) {
    const auto fits = [&] {
        const bool wordsWhole = breakLines(wrapWidth);
        const Rect taken = bounds();
        const double leading = (_lineHeight - 1) * _size;
        return wordsWhole && (!width || taken.width <= *width + TOLERANCE) &&
               (!height || taken.height - leading <= *height + TOLERANCE);
    };
    const double smallest = _size * SMALLEST_SHARE;
    while (!fits() && _size > smallest) {
        _size *= SHRINK_STEP;
    }

    // A text that brings its own line breaks reads best with no others, even a little smaller.
    const auto ownLines = static_cast<std::size_t>(
        1 + std::count_if(_glyphs.begin(), _glyphs.end(), [](const Glyph& glyph) { return isBreak(glyph.character); }));
    if (ownLines > 1 && _lines.size() > ownLines) {
        breakLines(std::numeric_limits<double>::infinity());
        if (const double share = wrapWidth / bounds().width; share >= SHARE_FOR_OWN_BREAKS) {
            _size *= share;
        }
        breakLines(wrapWidth);
    }
}

void TextLayout::align(const TextFormat& format) {
    // Both enumerations run start, centre, end.
    const double top = (_frame.height - bounds().height) * static_cast<int>(format.vAlign) / 2;
    for (Line& line : _lines) {
        line.box.x = (_frame.width - line.box.width) * static_cast<int>(format.hAlign) / 2;
        line.box.y += top;
        for (std::size_t i = line.first; i < line.end; ++i) {
            _glyphs[i].x += line.box.x;
        }
    }
}

} // namespace vuzido
