#include "platform/display/text/TextLayout.h"

#include "platform/display/text/Fonts.h"
#include "platform/display/text/Markup.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace vuzido {

namespace {

/// Texts can come from a server. No screen has room for more than this.
constexpr std::size_t MAX_BYTES = 20'000;
constexpr double SHRINK_STEP = 0.96;
/// No text shrinks below this share of its size: one that would need less takes more lines, and past those is cut.
constexpr double SMALLEST_SHARE = 0.5;
constexpr char32_t ELLIPSIS = 0x2026;
constexpr double SHARE_FOR_OWN_BREAKS = 0.8;
constexpr double TOLERANCE = 1e-6;
/// The machine shapes a word at most this long at a time; longer ones are no names, and cost the page dearly. A run is
/// only cut between a reader's characters, save one with more marks than this, which no face draws anyway.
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
    return (character < U' ' && !isBlank(character)) || Bidi::steers(character);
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
        shrinkToFit(format, wrapWidth, width, height);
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

const TextLayout::Line& TextLayout::lineOf(std::size_t index) const {
    return *std::find_if(_lines.begin(), _lines.end() - 1, [index](const Line& one) { return index < one.end; });
}

Rect TextLayout::caretAt(std::size_t index) const {
    const Line& line = lineOf(index);
    const auto trailingEdge = [this](const Glyph& glyph) {
        return glyph.rightToLeft ? glyph.x : glyph.x + glyph.advance * _size;
    };
    double x = line.box.x;
    if (index < line.end) {
        const Glyph& glyph = _glyphs[index];
        x = glyph.rightToLeft ? glyph.x + glyph.advance * _size : glyph.x;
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
        if (_starts[index] && std::abs(caretAt(index).x - point.x) < std::abs(caretAt(nearest).x - point.x)) {
            nearest = index;
        }
    }
    return nearest;
}

std::size_t TextLayout::indexBeside(std::size_t index, bool toTheRight) const {
    const Line& line = lineOf(index);
    const std::size_t last = &line == &_lines.back() ? line.end : line.end - 1;
    const double from = caretAt(index).x;
    std::size_t nearest = index;
    double distance = std::numeric_limits<double>::infinity();
    for (std::size_t other = line.first; other <= last; ++other) {
        const double along = (caretAt(other).x - from) * (toTheRight ? 1 : -1);
        if (_starts[other] && along > TOLERANCE && along < distance) {
            nearest = other;
            distance = along;
        }
    }
    return nearest;
}

std::size_t TextLayout::lineEdge(std::size_t index, bool start) const {
    const Line& line = lineOf(index);
    const bool rightToLeft = line.first < _glyphs.size() && _bidi->paragraphRightToLeft(line.first);
    constexpr double FAR = 1e9;
    return indexAt({start == rightToLeft ? FAR : -FAR, line.box.center().y});
}

void TextLayout::shape(std::string_view text, const TextFormat& format) {
    const Font* regular = Fonts::find(format.font);
    const Font* bold = Fonts::find(format.font, true);
    if (regular) {
        _lineHeight = regular->lineHeight();
        _baseline = regular->baseline();
    }
    // Composed a style at a time, so that no accent joins a letter of another colour.
    const std::vector<StyledCharacter> read = readMarkup(text, format);
    std::vector<StyledCharacter> styled;
    std::u32string characters;
    for (std::size_t first = 0, end = 0; first < read.size(); first = end) {
        std::u32string same;
        for (end = first;
             end < read.size() && read[end].color == read[first].color && read[end].bold == read[first].bold; ++end) {
            same += sound(read[end].character);
        }
        for (const char32_t character : composed(same)) {
            styled.push_back({character, read[first].color, read[first].bold});
        }
        characters += composed(same);
    }
    _starts = characterStarts(characters);
    _bidi.emplace(characters);

    SystemFonts* machine = machineFonts();
    std::vector<StyledCharacter> run;
    bool runRightToLeft = false;
    for (std::size_t first = 0, end = 0; first < styled.size(); first = end) {
        for (end = first + 1; !_starts[end] && end - first < MAX_RUN; ++end) {
        }
        const StyledCharacter& lead = styled[first];
        const Font* face = lead.bold ? bold : regular;
        const bool rightToLeft = _bidi->rightToLeft(first);
        // A letter with marks that stay apart, or pictographs joined into one, is the machine's to draw whole: it
        // sets each mark on its letter.
        const bool whole = end - first > 1 && machine && machine->has(lead.character);
        // The game's faces draw a bracket as it shows; the machine's turn the brackets of a run themselves.
        const auto ownGlyphAt = [&](std::size_t i, bool orMark) {
            std::optional<Glyph> own = ownGlyph({_bidi->shown(i), styled[i].color, styled[i].bold}, face, orMark);
            if (own) {
                own->character = styled[i].character;
            }
            return own;
        };
        std::optional<Glyph> glyph = whole ? std::nullopt : ownGlyphAt(first, !machine);
        if (!glyph && machine->has(lead.character)) {
            const bool sameRun = run.empty() || (run.back().color == lead.color && run.back().bold == lead.bold &&
                                                 runRightToLeft == rightToLeft && run.size() + end - first <= MAX_RUN);
            if (!sameRun) {
                addRun(run, runRightToLeft);
            }
            runRightToLeft = rightToLeft;
            run.insert(run.end(), styled.begin() + static_cast<std::ptrdiff_t>(first),
                       styled.begin() + static_cast<std::ptrdiff_t>(end));
            continue;
        }
        addRun(run, runRightToLeft);
        for (std::size_t i = first; i < end; ++i) {
            if (i > first || !glyph) {
                glyph = ownGlyphAt(i, true);
            }
            glyph->rightToLeft = _bidi->rightToLeft(i);
            if (glyph->font && !_glyphs.empty() && _glyphs.back().font == glyph->font) {
                _glyphs.back().advance += glyph->font->kerning(_glyphs.back().index, glyph->index);
            }
            _glyphs.push_back(*glyph);
        }
    }
    addRun(run, runRightToLeft);
}

/// A word that only the machine's faces can draw, shaped as one.
void TextLayout::addRun(std::vector<StyledCharacter>& run, bool rightToLeft) {
    if (run.empty()) {
        return;
    }
    std::u32string characters;
    for (const StyledCharacter& styled : run) {
        characters += styled.character;
    }
    const std::shared_ptr<const ShapedRun> shaped = machineFonts()->shape(characters, run.front().bold, rightToLeft);
    const std::size_t offset = _glyphs.size();
    std::size_t lead = offset;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double advance = i < shaped->advances.size() ? shaped->advances[i] : 0;
        _glyphs.push_back(
            {run[i].character, nullptr, static_cast<int>(i), run[i].color, advance, 0, shaped, rightToLeft});
        // A reader's character takes all its width on its first code point, however a host shares it out, so that
        // the caret and the lines stand only between whole characters.
        lead = _starts[offset + i] || i == 0 ? offset + i : lead;
        if (lead != offset + i) {
            _glyphs[lead].advance += std::exchange(_glyphs.back().advance, 0);
        }
    }
    // A ligature can make a word narrower than its start, as a page measures it: no share is below 0, where a word
    // would be drawn over its neighbour, and the word keeps its width.
    std::vector<double> widths(run.size() + 1, 0);
    for (std::size_t i = 0; i < run.size(); ++i) {
        widths[i + 1] = widths[i] + _glyphs[offset + i].advance;
    }
    widths.back() = std::max(widths.back(), 0.0);
    for (std::size_t i = run.size(); i-- > 1;) {
        widths[i] = std::clamp(widths[i], 0.0, widths[i + 1]);
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        _glyphs[offset + i].advance = std::max(widths[i + 1] - widths[i], 0.0);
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
        std::size_t end = splitsWord ? i : overflows ? wordStart : i + 1;
        while (!_starts[end]) {
            ++end;
        }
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

/// From the left end of the line, in the order that the bidirectional algorithm finds.
void TextLayout::placeInReadingOrder(std::size_t first, std::size_t end) {
    double pen = 0;
    for (const std::size_t i : _bidi->visual(first, end)) {
        _glyphs[i].x = pen;
        pen += _glyphs[i].advance * _size;
    }
}

bool TextLayout::fits(double wrapWidth, std::optional<double> width, std::optional<double> height) {
    const bool wordsWhole = breakLines(wrapWidth);
    const Rect taken = bounds();
    const double leading = (_lineHeight - 1) * _size;
    return wordsWhole && (!width || taken.width <= *width + TOLERANCE) &&
           (!height || taken.height - leading <= *height + TOLERANCE);
}

void TextLayout::shrinkToFit(const TextFormat& format, double wrapWidth, std::optional<double> width,
                             std::optional<double> height) {
    const double smallest = format.size * SMALLEST_SHARE;
    const auto shrink = [&] {
        while (!fits(wrapWidth, width, height) && _size * SHRINK_STEP >= smallest - TOLERANCE) {
            _size *= SHRINK_STEP;
        }
        return fits(wrapWidth, width, height);
    };
    if (!shrink()) {
        // Lines broken between its words, as many as its box holds, before its end is cut.
        if (width && wrapWidth > *width) {
            wrapWidth = *width;
            _size = format.size;
        }
        if (!shrink()) {
            endInEllipsis(format, wrapWidth, width, height);
            return;
        }
    }

    // A text that brings its own line breaks reads best with no others, even a little smaller.
    const auto ownLines = static_cast<std::size_t>(
        1 + std::count_if(_glyphs.begin(), _glyphs.end(), [](const Glyph& glyph) { return isBreak(glyph.character); }));
    if (ownLines > 1 && _lines.size() > ownLines) {
        breakLines(std::numeric_limits<double>::infinity());
        if (const double share = wrapWidth / bounds().width;
            share >= SHARE_FOR_OWN_BREAKS && _size * share >= smallest - TOLERANCE) {
            _size *= share;
        }
        breakLines(wrapWidth);
    }
}

/// The most of the text that fits at the smallest size with an ellipsis after it.
void TextLayout::endInEllipsis(const TextFormat& format, double wrapWidth, std::optional<double> width,
                               std::optional<double> height) {
    _size = format.size * SMALLEST_SHARE;
    const std::vector<Glyph> all = std::move(_glyphs);
    const std::vector<bool> allStarts = _starts;
    const auto keep = [&](std::size_t count) {
        _glyphs.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        while (!_glyphs.empty() && (isBlank(_glyphs.back().character) || isBreak(_glyphs.back().character))) {
            _glyphs.pop_back();
        }
        const Glyph& last = _glyphs.empty() ? all.front() : _glyphs.back();
        const StyledCharacter styled{ELLIPSIS, last.color, false};
        const Font* face = Fonts::find(format.font, format.bold);
        if (auto ellipsis = ownGlyph(styled, face, false)) {
            _glyphs.push_back(*ellipsis);
        } else {
            for (int dot = 0; dot < 3; ++dot) {
                _glyphs.push_back(*ownGlyph({U'.', last.color, false}, face, true));
            }
        }
        std::u32string characters;
        for (const Glyph& glyph : _glyphs) {
            characters += glyph.character;
        }
        _starts = characterStarts(characters);
        _bidi.emplace(characters);
        for (Glyph& glyph : _glyphs) {
            glyph.rightToLeft = glyph.run ? glyph.rightToLeft : _bidi->rightToLeft(&glyph - _glyphs.data());
        }
        return fits(wrapWidth, width, height);
    };
    std::size_t fitting = 0;
    for (std::size_t below = all.size(); fitting + 1 < below;) {
        std::size_t middle = (fitting + below) / 2;
        while (middle > fitting && !allStarts[middle]) {
            --middle;
        }
        if (middle == fitting) {
            break;
        }
        (keep(middle) ? fitting : below) = middle;
    }
    keep(fitting);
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
