#include "platform/display/text/TextLayout.h"

#include "platform/display/text/Fonts.h"
#include "platform/display/text/Markup.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace vuzido {

namespace {

/// Texts can come from a server. No screen has room for more than this.
constexpr std::size_t MAX_BYTES = 20'000;
constexpr double SHRINK_STEP = 0.96;
/// Shrinking stops here, where no text can be read anyway, and so ends even for a text of thousands of words.
constexpr double SMALLEST_SIZE = 0.5;
constexpr double SHARE_FOR_OWN_BREAKS = 0.8;
constexpr double TOLERANCE = 1e-6;
/// The machine shapes a word at most this long at a time; longer ones are no names, and cost the page dearly.
constexpr std::size_t MAX_RUN = 64;

bool isBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

/// Characters that no face could mean.
char32_t sound(char32_t character) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    return (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF ? REPLACEMENT : character;
}

bool leavesNoInk(char32_t character) {
    return character < U' ' && !isBlank(character);
}

/// From the game's own faces, or null when they lack the character; with `orMark`, their "?" in its place.
std::optional<TextLayout::Glyph> ownGlyph(const StyledCharacter& styled, const Font* face, bool orMark) {
    TextLayout::Glyph glyph{styled.character, nullptr, 0, styled.color, 0};
    if (!face || leavesNoInk(styled.character)) {
        return glyph;
    }
    const char32_t wanted = isBlank(styled.character) ? U' ' : styled.character;
    const std::pair<const Font*, char32_t> candidates[] = {
        {face, wanted}, {Fonts::fallback(styled.bold), wanted}, {face, U'?'}};
    for (const auto& [font, character] : std::span(candidates, orMark ? 3 : 2)) {
        if (const int index = font ? font->glyphOf(character) : 0; index != 0) {
            return TextLayout::Glyph{styled.character, wanted == U' ' ? nullptr : font, index, styled.color,
                                     font->advance(index)};
        }
    }
    return orMark ? std::optional(glyph) : std::nullopt;
}

SystemFonts* machineFonts() {
    return Runtime::exists() ? host().systemFonts() : nullptr;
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
    const auto trailingEdge = [this](const Glyph& glyph) {
        return glyph.run && glyph.run->rightToLeft ? glyph.x : glyph.x + glyph.advance * _size;
    };
    double x = line.box.x;
    if (index < line.end) {
        const Glyph& glyph = _glyphs[index];
        x = glyph.run && glyph.run->rightToLeft ? glyph.x + glyph.advance * _size : glyph.x;
    } else if (line.end > line.first) {
        x = trailingEdge(_glyphs[line.end - 1]);
    }
    return {x, line.box.y, 0, line.box.height};
}

std::size_t TextLayout::indexAt(Point point) const {
    const auto line =
        std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& one) { return point.y < one.box.bottom(); });
    const std::size_t last = line + 1 == _lines.end() ? line->end : line->end - 1;
    std::size_t nearest = line->first;
    for (std::size_t index = line->first; index <= last; ++index) {
        if (std::abs(caretAt(index).x - point.x) < std::abs(caretAt(nearest).x - point.x)) {
            nearest = index;
        }
    }
    return nearest;
}

void TextLayout::shape(std::string_view text, const TextFormat& format) {
    const Font* regular = Fonts::find(format.font);
    const Font* bold = Fonts::find(format.font, true);
    if (regular) {
        _lineHeight = regular->lineHeight();
        _baseline = regular->baseline();
    }
    SystemFonts* machine = machineFonts();
    std::vector<StyledCharacter> run;
    for (StyledCharacter styled : readMarkup(text, format)) {
        styled.character = sound(styled.character);
        const Font* face = styled.bold ? bold : regular;
        std::optional<Glyph> glyph = ownGlyph(styled, face, !machine);
        if (!glyph && machine->has(styled.character)) {
            const bool sameStyle = run.empty() || (run.back().color == styled.color && run.back().bold == styled.bold);
            if (!sameStyle || run.size() == MAX_RUN) {
                addRun(run);
            }
            run.push_back(styled);
            continue;
        }
        addRun(run);
        if (!glyph) {
            glyph = ownGlyph(styled, face, true);
        }
        if (glyph->font && !_glyphs.empty() && _glyphs.back().font == glyph->font) {
            _glyphs.back().advance += glyph->font->kerning(_glyphs.back().index, glyph->index);
        }
        _glyphs.push_back(*glyph);
    }
    addRun(run);
}

/// A word that only the machine's faces can draw, shaped as one.
void TextLayout::addRun(std::vector<StyledCharacter>& run) {
    if (run.empty()) {
        return;
    }
    std::u32string characters;
    for (const StyledCharacter& styled : run) {
        characters += styled.character;
    }
    const std::shared_ptr<const ShapedRun> shaped = machineFonts()->shape(characters, run.front().bold);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double advance = i < shaped->advances.size() ? shaped->advances[i] : 0;
        _glyphs.push_back({run[i].character, nullptr, static_cast<int>(i), run[i].color, advance, 0, shaped});
    }
    run.clear();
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
        const bool overflows = glyph.inked() && i > first && pen > width + TOLERANCE;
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
    placeInReadingOrder(first, end);
    double inked = 0;
    for (std::size_t i = first; i < end; ++i) {
        inked = _glyphs[i].inked() ? std::max(inked, _glyphs[i].x + _glyphs[i].advance * _size) : inked;
    }
    const double height = _lineHeight * _size;
    _lines.push_back({first, end, {0, static_cast<double>(_lines.size()) * height, inked, height}});
}

/// Words of a right-to-left script, and the blanks between them, read from the right; all else from the left.
void TextLayout::placeInReadingOrder(std::size_t first, std::size_t end) {
    struct Span {
        std::size_t first, end;
        bool rightToLeft;
    };
    std::vector<Span> spans;
    for (std::size_t i = first; i < end;) {
        const auto& run = _glyphs[i].run;
        std::size_t next = i + 1;
        while (run && next < end && _glyphs[next].run == run) {
            ++next;
        }
        spans.push_back({i, next, run && run->rightToLeft});
        i = next;
    }
    for (auto span = spans.begin(); span != spans.end(); ++span) {
        if (!span->rightToLeft) {
            continue;
        }
        auto last = span;
        for (auto next = span + 1;
             next != spans.end() && (next->rightToLeft || isBlank(_glyphs[next->first].character)); ++next) {
            last = next->rightToLeft ? next : last;
        }
        std::reverse(span, last + 1);
        span = last;
    }

    double pen = 0;
    for (const Span& span : spans) {
        double width = 0;
        for (std::size_t i = span.first; i < span.end; ++i) {
            width += _glyphs[i].advance * _size;
        }
        double along = 0;
        for (std::size_t i = span.first; i < span.end; ++i) {
            along += _glyphs[i].advance * _size;
            _glyphs[i].x = span.rightToLeft ? pen + width - along : pen + along - _glyphs[i].advance * _size;
        }
        pen += width;
    }
}

void TextLayout::shrinkToFit(double wrapWidth, std::optional<double> width, std::optional<double> height) {
    const auto fits = [&] {
        const bool wordsWhole = breakLines(wrapWidth);
        const Rect taken = bounds();
        const double leading = (_lineHeight - 1) * _size;
        return wordsWhole && (!width || taken.width <= *width + TOLERANCE) &&
               (!height || taken.height - leading <= *height + TOLERANCE);
    };
    while (!fits() && _size > SMALLEST_SIZE) {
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
