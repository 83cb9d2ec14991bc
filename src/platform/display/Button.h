/// A picture that can be pressed. It sends Event::TRIGGERED, which bubbles, when a touch is released on it.
///
///     add<Button>(texture)->onTriggered(*this, [this] { closePop(); });
///
/// Without a down picture it shrinks a little while pressed, together with any children that were added to it.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class TextField;

class Button : public Sprite {
public:
    explicit Button(Texture upState, std::string_view text = "", Texture downState = {});

    Binding onTriggered(const Owner& owner, Callback callback);

    const Texture& upState() const { return _upState; }
    void setUpState(Texture texture);

    /// A disabled button is half transparent and does not react.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// The text over the picture, made when first asked for.
    TextField& label();

    void draw(Painter& painter) override;

private:
    void follow(const TouchEvent& event);
    void setDown(bool down);

    Texture _upState;
    Texture _downState;
    Ref<Image> _face;
    Ref<TextField> _label;
    bool _enabled = true;
    bool _down = false;
};

} // namespace vuzido
