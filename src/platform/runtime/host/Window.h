/// The surface that a program is shown on, and what surrounds it: cursor, keyboard, clipboard, dialogs.
#pragma once

#include "platform/runtime/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace vuzido {

enum class Cursor { Arrow, Hand, Text };

/// What a text control holds. Positions count characters (code points).
struct TextState {
    std::string text;
    std::size_t anchor = 0; ///< Where the selection began.
    std::size_t caret = 0;

    bool operator==(const TextState&) const = default;
};

struct TextEntry {
    TextState state;
    Rect area; ///< On the stage.
    bool masked = false;
    bool multiline = false;
};

class Window {
public:
    virtual ~Window() = default;

    /// Makes the OpenGL ES 3 context current. False when there is none to be had just now.
    virtual bool bindGraphics() = 0;

    virtual void setCursor(Cursor cursor) = 0;

    /// A text control has the focus; called again whenever it changes. Raises the soft keyboard where there is one.
    virtual void showTextEntry(const TextEntry& entry) = 0;
    virtual void hideTextEntry() = 0;

    virtual std::string clipboard() = 0;
    virtual void setClipboard(std::string_view text) = 0;

    /// The system's own dialog, with one button, "OK".
    virtual void showModal(const std::string& title, const std::string& message) = 0;
    /// Whether the user has asked the program to end, as far as is known at this moment. Work that can take longer
    /// than a turn of the loop, such as sending a large picture to the GPU, asks first, and leaves what can wait.
    virtual bool quitRequested() { return false; }
    /// For openUrl(), which has checked the address. `onFailure` runs at most once, on the main thread, when no browser
    /// could be had to show it.
    virtual void openBrowser(const std::string& address, std::function<void()> onFailure) = 0;
};

} // namespace vuzido
