/// The message box: a text in a box over a dimmed screen, for waits and for failures. While it shows, it takes every
/// touch. The player dismisses it by touching the box, unless it is locked.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

class Popup final : public Sprite {
public:
    static constexpr std::string_view CLOSE = "onPopupClose";

    Popup(Ref<Sprite> clip, double alpha);
    /// The first call's arguments give the box its picture and the shade its opacity.
    static Popup& getInstance(Ref<Sprite> clip = nullptr, double alpha = 0.5);

    /// Centres the box and the text in a shade of that size.
    void setDimension(double width, double height, bool resizeMessage = false);
    void setPopupDimension(double width, double height) { _boxSize = {width, height}; }

    /// Replaces the text and the lock of a message that is showing.
    void show(std::string_view text = "", bool lock = false);
    /// A message that only the player can take away. Meanwhile show() and hide() go on beneath it.
    void showUntilDismissed(std::string_view text);
    /// The locked message for a file without which the game cannot go on.
    static void showLoadFailure(std::string_view file);
    /// The unlocked message for a request that failed, and that the player can try again.
    static void showNoConnection();

    void hide();
    /// Hides that message, unless another has taken its place.
    void withdraw(std::string_view text);
    /// Hides a message that waits to be dismissed, too: for a caller who has better words for the same failure.
    void clear();
    void close() { hide(); }
    void wait() { show("", true); }
    void disableShader() { _shade->alpha = 0; }

    bool shown() const { return numChildren() > 0; }
    bool locked() const { return shown() && !_box->touchable; }
    Sprite& popup() const { return *_box; }
    TextField& message() const { return *_message; }

private:
    struct Notice {
        std::string text;
        bool locked;
    };

    void dismiss();
    void refresh();

    Ref<Quad> _shade;
    Ref<Sprite> _box;
    Point _boxSize;
    Ref<TextField> _message;
    std::optional<Notice> _notice;
    std::optional<Notice> _insistent;
};

} // namespace vuzido
