/// An editable text, of one line or of several, with caret, selection and clipboard. It draws no background: put it
/// over a picture. A touch gives it the focus. It sends Event::CHANGE when the player edits it, and Stage::FOCUS_IN
/// and Stage::FOCUS_OUT.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/host/Window.h"

namespace vuzido {

struct TextInputOptions {
    bool masked = false;    ///< Shows dots, and keeps the text off the clipboard.
    bool multiline = false; ///< A text area: wraps, and takes Enter as a line break.
    double padding = 4;
    std::size_t maxCharacters = 1000;
};

class TextInput final : public Sprite {
public:
    /// Of the format it uses the font, size, colour and weight.
    TextInput(double width, double height, TextFormat format, TextInputOptions options = {});

    std::string text() const;
    void setText(std::string_view text);

    bool multiline() const { return _options.multiline; }

    void selectAll();
    void setFocus();
    bool hasFocus() const;

    /// Typing: replaces the selection.
    void insert(std::string_view text);
    void setState(const TextState& state);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_frame); }

private:
    void onKey(const KeyboardEvent& key);
    void onShortcut(int keyCode);
    void follow(const Touch& touch);
    std::size_t beside(bool toTheRight) const;
    void moveCaret(std::size_t index, bool extend);
    static std::size_t wholeCharacters(std::u32string_view characters, std::size_t most);
    std::size_t indexOnLine(int linesDown) const;
    std::u32string acceptable(std::string_view text) const;
    std::pair<std::size_t, std::size_t> selection() const;
    void refresh();
    void showSelection();
    void scrollToCaret();

    TextInputOptions _options;
    Rect _frame;
    std::u32string _characters;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;

    Ref<Sprite> _page;
    Ref<Sprite> _highlight;
    Ref<TextField> _field;
    Ref<Quad> _cursor;
    Binding _blinking;
};

} // namespace vuzido
