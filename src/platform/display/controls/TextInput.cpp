/*
 * Edits text held as code points, with a caret and an anchor as indexes into them; the selection
 * is what lies between the two. Keys and touches move the caret or call insert(), while setState()
 * takes over a whole text with its selection. These paths end in moveCaret(), which puts both
 * indexes on character boundaries and calls refresh(). That rebuilds the shown text, cursor,
 * highlight and scroll offset, and while focused reports the state to the host window.
 */
#include "platform/display/controls/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <limits>

namespace vuzido {

namespace {

constexpr char32_t MASK_DOT = 0x2022;
constexpr double BLINK_MS = 500;
constexpr double CURSOR_WIDTH = 2;
constexpr Rgb SELECTION_COLOR = 0x3399FF;
constexpr double SELECTION_ALPHA = 0.4;

/// The start of the reader's character that holds `index`, or the end.
std::size_t characterAt(std::u32string_view characters, std::size_t index) {
    // The walk back relies on one entry for each code point and one more for the end, with a start
    // at 0 to stop it.
    const std::vector<bool> starts = characterStarts(characters);
    index = std::min(index, characters.size());
    while (!starts[index]) {
        --index;
    }
    return index;
}

/// The offset, as near to `offset` as can be, at which the span from `start` to `end` shows in a window.
double offsetShowing(double offset, double start, double end, double contentLength, double windowLength) {
    const double least = std::min(windowLength - contentLength, 0.0);
    // In a window of 100 on content of 250, a span from 180 to 190 moves an offset of 0 to -90, so
    // that the span ends at the window's edge. A span already in view leaves the offset alone, and
    // one larger than the window shows its start. The clamp keeps the content from leaving a gap
    // at either end.
    return std::clamp(std::max(std::min(offset, windowLength - end), -start), least, 0.0);
}

} // namespace

TextInput::TextInput(double width, double height, TextFormat format, TextInputOptions options)
    : _options(options), _frame{0, 0, width, height} {
    // The transparent ground gives the input a surface to touch, since the window with the text in
    // it is not touchable.
    add<Quad>(width, height, WHITE, 0);
    const Rect inner = options.multiline ? _frame.inflated(-options.padding)
                                         : Rect{options.padding, 0, width - 2 * options.padding, height};
    const auto window = add<Sprite>();
    window->setPosition(inner.topLeft());
    window->clipRect = Rect{0, 0, inner.width, inner.height};
    window->touchable = false;

    const Rgb color = format.color;
    _page = window->add<Sprite>();
    _highlight = _page->add<Sprite>();
    // Narrower than the window by the cursor, which leaves room for it after the last character of
    // a full line.
    _field = _page->add<TextField>(inner.width - CURSOR_WIDTH, inner.height, "",
                                   TextFormat{.font = std::move(format.font),
                                              .size = format.size,
                                              .color = color,
                                              .bold = format.bold,
                                              .hAlign = HAlign::Left,
                                              .vAlign = options.multiline ? VAlign::Top : VAlign::Center,
                                              .wordWrap = options.multiline});
    // One unit high, so that refresh() can set its height through scaleY.
    _cursor = _page->add<Quad>(CURSOR_WIDTH, 1, color);
    _cursor->visible = false;

    onTouch(*this, [this](const TouchEvent& event) { follow(event.touch); });
    addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, *this, [this](const KeyboardEvent& key) { onKey(key); });
    addEventListener(Stage::FOCUS_IN, *this, [this] { refresh(); });
    addEventListener(Stage::FOCUS_OUT, *this, [this] {
        // The stage sends FOCUS_OUT before the next object's FOCUS_IN, so an input that takes over
        // shows its text entry after this one is hidden.
        host().window().hideTextEntry();
        refresh();
    });
}

std::string TextInput::text() const {
    return encodeUtf8(_characters);
}

void TextInput::setText(std::string_view text) {
    // The character limit is not applied here, and no CHANGE is sent.
    _characters = acceptable(text);
    moveCaret(_characters.size(), false);
}

void TextInput::selectAll() {
    _anchor = 0;
    // Extending leaves the anchor at 0, so the selection runs over the whole text.
    moveCaret(_characters.size(), true);
}

void TextInput::setFocus() {
    Stage::getInstance().setFocus(this);
}

bool TextInput::hasFocus() const {
    return Stage::getInstance().focus() == this;
}

// Replaces the selection with the text. An empty text deletes the selection, which cutting and the
// delete keys make use of.
void TextInput::insert(std::string_view text) {
    const auto [from, to] = selection();
    const std::size_t kept = _characters.size() - (to - from);
    std::u32string added = acceptable(text);
    // The selection makes room for what replaces it: with a limit of 10, 8 characters and 3 of
    // them selected, 5 are kept and 5 may be added. The inner minimum stops the unsigned
    // subtraction from wrapping when the kept text is already over the limit.
    added.resize(wholeCharacters(added, _options.maxCharacters - std::min(kept, _options.maxCharacters)));
    if (from == to && added.empty()) {
        return;
    }
    // A mark typed after its letter joins it.
    const std::u32string before = composed(_characters.substr(0, from) + added);
    _characters = composed(before + _characters.substr(to));
    // Composing can shorten the text, so the caret goes by the length of the composed part and not
    // by the number of characters added.
    moveCaret(before.size(), false);
    dispatchEvent(Event::CHANGE);
}

void TextInput::setState(const TextState& state) {
    const std::u32string given = acceptable(state.text);
    // The limit stops typing, but takes nothing off a text that was given longer: the host also reports a mere move of
    // the caret.
    const std::size_t length =
        std::max(wholeCharacters(given, _options.maxCharacters), std::min(_characters.size(), given.size()));
    // Turns an index into the given text into one into the composed text. If a letter and its
    // accent join into one, index 2 behind them becomes 1.
    const auto place = [&](std::size_t index) { return composed(given.substr(0, std::min(index, length))).size(); };
    const std::u32string before = std::exchange(_characters, composed(given.substr(0, length)));
    // Set before moveCaret(), which leaves the anchor in place when it extends and only aligns it
    // to a character.
    _anchor = std::min(place(state.anchor), _characters.size());
    moveCaret(place(state.caret), true);
    if (before != _characters) {
        dispatchEvent(Event::CHANGE);
    }
}

void TextInput::onKey(const KeyboardEvent& key) {
    if (key.control) {
        onShortcut(key.keyCode);
        return;
    }
    const auto [from, to] = selection();
    // Without shift, an arrow key on a selection goes to its edge instead of one step on: with 3
    // to 7 selected, left gives 3 and right gives 7.
    const bool collapses = from != to && !key.shift;
    const TextLayout& layout = _field->layout();

    switch (key.keyCode) {
    case Key::LEFT: moveCaret(collapses ? from : beside(false), key.shift); break;
    case Key::RIGHT: moveCaret(collapses ? to : beside(true), key.shift); break;
    case Key::UP: moveCaret(indexOnLine(-1), key.shift); break;
    case Key::DOWN: moveCaret(indexOnLine(1), key.shift); break;
    case Key::HOME: moveCaret(layout.lineEdge(_caret, true), key.shift); break;
    case Key::END: moveCaret(layout.lineEdge(_caret, false), key.shift); break;
    case Key::BACKSPACE:
    case Key::DELETE:
        // With nothing selected, the caret first stretches a selection over the neighbouring
        // character, which insert("") then removes. At the end of the text that selection stays
        // empty, so nothing is changed or sent.
        if (from == to) {
            moveCaret(key.keyCode == Key::BACKSPACE ? characterBefore(_characters, _caret)
                                                    : characterAfter(_characters, _caret),
                      true);
        }
        insert("");
        break;
    case Key::ENTER:
        if (_options.multiline) {
            insert("\n");
        }
        break;
    default: break;
    }
}

void TextInput::onShortcut(int keyCode) {
    const auto [from, to] = selection();
    if (keyCode == 'A') {
        selectAll();
    } else if (keyCode == 'V') {
        insert(host().window().clipboard());
    } else if ((keyCode == 'C' || keyCode == 'X') && from != to && !_options.masked) {
        host().window().setClipboard(encodeUtf8(_characters.substr(from, to - from)));
        if (keyCode == 'X') {
            insert("");
        }
    }
}

void TextInput::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Focus comes before the caret moves, so the refresh that follows already draws the input
        // as focused.
        setFocus();
    }
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        moveCaret(_field->layout().indexAt(touch.locationIn(*_field)), touch.phase == TouchPhase::Moved);
    }
}

/// The caret's next place towards one side of the screen; past the end of a line of several, the next in the text.
/// Dots stand for each code point of a masked text, so its caret goes by the text instead.
std::size_t TextInput::beside(bool toTheRight) const {
    const std::size_t next = _options.masked ? _caret : _field->layout().indexBeside(_caret, toTheRight);
    // An unmoved caret in an unmasked single line is at its edge and stays there.
    if (next != _caret || !(_options.masked || _options.multiline)) {
        return next;
    }
    return toTheRight ? characterAfter(_characters, _caret) : characterBefore(_characters, _caret);
}

void TextInput::moveCaret(std::size_t index, bool extend) {
    // Never inside a reader's character, wherever a touch or the page put it.
    _caret = characterAt(_characters, index);
    // The text may have changed since the anchor was set, so it is cut to the length and aligned
    // as well.
    _anchor = characterAt(_characters, _anchor);
    if (!extend) {
        _anchor = _caret;
    }
    refresh();
}

std::size_t TextInput::indexOnLine(int linesDown) const {
    const Rect caret = _field->layout().caretAt(_caret);
    // Looks up the point one caret height above or below the caret's middle. A caret from 20 to 40
    // has its middle at 30, and one line down asks for 50.
    return _field->layout().indexAt(caret.center() + Point{0, linesDown * caret.height});
}

/// How many of the characters to keep, at most `most`, without cutting a reader's character.
std::size_t TextInput::wholeCharacters(std::u32string_view characters, std::size_t most) {
    return characterAt(characters, most);
}

std::u32string TextInput::acceptable(std::string_view text) const {
    std::u32string characters = decodeUtf8(text);
    // A text area keeps the tabs and line breaks that are pasted into it: taking one out would shift what follows.
    const auto kept = [this](char32_t one) { return _options.multiline && (one == U'\n' || one == U'\t'); };
    // Drops the control characters below the space. In a single line "a\nb" becomes "ab"; in a
    // text area a carriage return goes but its line feed stays.
    std::erase_if(characters, [&kept](char32_t one) { return one < U' ' && !kept(one); });
    return characters;
}

std::pair<std::size_t, std::size_t> TextInput::selection() const {
    // Converting to the return type copies the two values, so callers keep the old range while
    // moveCaret() changes the members.
    return std::minmax(_anchor, _caret);
}

void TextInput::refresh() {
    // One dot for each code point keeps the indexes of the layout equal to those of the text. The
    // text is set first because everything below reads its layout.
    _field->setText(_options.masked ? encodeUtf8(std::u32string(_characters.size(), MASK_DOT)) : text());
    const Rect caret = _field->layout().caretAt(_caret);
    _cursor->setPosition(caret.topLeft());
    _cursor->scaleY = caret.height;
    _cursor->visible = hasFocus();
    showSelection();
    scrollToCaret();

    // Starting the interval afresh keeps the cursor visible for a full 500 ms after each edit or
    // move.
    _blinking.cancel();
    if (hasFocus()) {
        _blinking = setInterval(*this, BLINK_MS, [this] { _cursor->visible = !_cursor->visible; });
        host().window().showTextEntry({{text(), _anchor, _caret}, globalBounds(), _options.masked, _options.multiline});
    }
}

void TextInput::showSelection() {
    _highlight->removeChildren();
    const TextLayout& layout = _field->layout();
    const auto [from, to] = selection();
    for (const TextLayout::Line& line : layout.lines()) {
        // The part of the selection on this line. A selection from 3 to 12 on a line from 0 to 8
        // marks 3 to 8, and lines outside it come out empty.
        const std::size_t first = std::max(from, line.first);
        const std::size_t end = std::min(to, line.end);
        if (first < end && hasFocus()) {
            // Words that read from the right lie the other way round.
            double left = std::numeric_limits<double>::infinity();
            double right = -left;
            for (std::size_t i = first; i < end; ++i) {
                const TextLayout::Glyph& glyph = layout.glyphs()[i];
                left = std::min(left, glyph.x);
                // The advance is a share of the font size: 0.5 at size 20 is 10 units.
                right = std::max(right, glyph.x + glyph.advance * layout.size());
            }
            _highlight->add<Quad>(right - left, line.box.height, SELECTION_COLOR, SELECTION_ALPHA)
                ->setPosition(left, line.box.y);
        }
    }
}

void TextInput::scrollToCaret() {
    const TextLayout& layout = _field->layout();
    const Rect window = layout.frame();
    // Without focus the view goes back to the start of the text.
    const Rect caret = layout.caretAt(hasFocus() ? _caret : 0);
    if (_options.multiline) {
        _page->y = offsetShowing(_page->y, caret.y, caret.bottom(), layout.bounds().height, window.height);
    } else {
        // A single line scrolls sideways, with the caret as a span of no width and its place after
        // the last character as the content's length.
        _page->x = offsetShowing(_page->x, caret.x, caret.x, layout.caretAt(_characters.size()).x, window.width);
    }
}

} // namespace vuzido
