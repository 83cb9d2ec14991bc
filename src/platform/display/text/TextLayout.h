/// Where every character of a text goes within a frame: its face, its line and its place.
#pragma once

#include "platform/display/text/Bidi.h"
#include "platform/display/text/Font.h"
#include "platform/display/text/TextFormat.h"
#include "platform/runtime/host/SystemFonts.h"

#include <optional>

namespace vuzido {

struct StyledCharacter;

class TextLayout final {
public:
    /// One for each character, blanks and line breaks included. The text is composed (NFC) first.
    struct Glyph {
        char32_t character;
        const Font* font; ///< Null when it leaves no ink, or when the machine's faces draw it.
        int index;        ///< In the face, or the character's place in its run.
        Rgb color;
        double advance; ///< In ems, with the kerning towards the next glyph.
        double x = 0;
        /// For a character that only the machine's faces have: the word that it is drawn with.
        std::shared_ptr<const ShapedRun> run = nullptr;
        /// As the bidirectional algorithm finds it.
        bool rightToLeft = false;

        bool inked() const { return font || run; }
    };

    struct Line {
        std::size_t first, end; ///< `end` is past the blank or the break that ends the line.
        Rect box;
    };

    /// A side that is not given follows the text.
    TextLayout(std::string_view text, const TextFormat& format, std::optional<double> width,
               std::optional<double> height);

    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    const std::vector<Line>& lines() const { return _lines; }
    /// The format's size, or less after shrinking.
    double size() const { return _size; }
    double baselineOf(const Line& line) const { return line.box.y + _baseline * _size; }

    Rect frame() const { return _frame; }
    Rect bounds() const;

    /// The place before the character at `index`: no width, and the height of its line.
    Rect caretAt(std::size_t index) const;
    /// The caret index nearest to a point, always at the start of a reader's character (or at the end).
    std::size_t indexAt(Point point) const;
    /// Where the caret goes from `index` by one reader's character towards the left or the right of the screen,
    /// whichever way the words under it read; `index` itself at the end of its line.
    std::size_t indexBeside(std::size_t index, bool toTheRight) const;
    /// The caret index at the end where the line under `index` starts to read, or at its other end.
    std::size_t lineEdge(std::size_t index, bool start) const;

private:
    void shape(std::string_view text, const TextFormat& format);
    bool breakLines(double width);
    void addRun(std::vector<StyledCharacter>& run, bool rightToLeft);
    void addLine(std::size_t first, std::size_t end);
    void placeInReadingOrder(std::size_t first, std::size_t end);
    void shrinkToFit(const TextFormat& format, double wrapWidth, std::optional<double> width,
                     std::optional<double> height);
    bool fits(double wrapWidth, std::optional<double> width, std::optional<double> height);
    void endInEllipsis(const TextFormat& format, double wrapWidth, std::optional<double> width,
                       std::optional<double> height);
    const Line& lineOf(std::size_t index) const;
    void align(const TextFormat& format);

    std::vector<Glyph> _glyphs;
    std::vector<bool> _starts; ///< Where each reader's character starts, and one past the end.
    std::optional<Bidi> _bidi;
    std::vector<Line> _lines;
    Rect _frame;
    double _size;
    double _lineHeight = 1;
    double _baseline = 1;
};

} // namespace vuzido
