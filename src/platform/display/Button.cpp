/*
 * Turns touches on a picture into a pressed state and a trigger event. follow() reads each touch
 * and passes the state to setDown(), which picks the face's texture; draw() then shrinks the
 * button if there is no down picture.
 */
#include "platform/display/Button.h"

#include "platform/display/render/Painter.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

namespace {

constexpr double SCALE_WHEN_DOWN = 0.92;
constexpr double ALPHA_WHEN_DISABLED = 0.5;

} // namespace

// `_face` is made from `_upState`, so it must stay declared after it: members are initialised in
// the order of their declaration.
Button::Button(Texture upState, std::string_view text, Texture downState)
    : _upState(std::move(upState)), _downState(std::move(downState)), _face(add<Image>(_upState)) {
    useHandCursor = true;
    if (!text.empty()) {
        label().setText(text);
    }
    onTouch(*this, [this](const TouchEvent& event) { follow(event); });
}

Binding Button::onTriggered(const Owner& owner, Callback callback) {
    return addEventListener(Event::TRIGGERED, owner, std::move(callback));
}

void Button::setUpState(Texture texture) {
    _upState = std::move(texture);
    // Puts the new picture on the face without changing whether the button is pressed.
    setDown(_down);
}

// Does nothing when the state is unchanged, so an alpha set from outside survives a repeated call.
// A change also lifts the button, and a press under way can no longer trigger.
void Button::setEnabled(bool enabled) {
    if (enabled != _enabled) {
        _enabled = useHandCursor = enabled;
        alpha = enabled ? 1 : ALPHA_WHEN_DISABLED;
        setDown(false);
    }
}

TextField& Button::label() {
    if (!_label) {
        // Takes the size of the up picture at this moment; a later setUpState() does not resize
        // it.
        _label = add<TextField>(_upState.width(), _upState.height(), "", TextFormat{.shrinkToFit = true});
        _label->touchable = false;
    }
    return *_label;
}

void Button::draw(Painter& painter) {
    if (!_down || _downState) {
        Sprite::draw(painter);
        return;
    }
    // Only the drawing shrinks, so that layouts and hit tests are the same whether or not a finger is down.
    const Point shift = _face->bounds().center() * (1 - SCALE_WHEN_DOWN);
    // The shift keeps the centre in place: for a face centred on x 100 it is 8, and 100 * 0.92 + 8
    // is 100 again.
    painter.transformed({SCALE_WHEN_DOWN, 0, 0, SCALE_WHEN_DOWN, shift.x, shift.y}, [&] { Sprite::draw(painter); });
}

void Button::follow(const TouchEvent& event) {
    const Touch* touch = event.getTouch(*this);
    if (!_enabled || !touch) {
        return;
    }
    const bool near = isUnderFinger(touch->global);
    // Worked out before setDown(), which overwrites `_down`. A finger that slides off lifts the
    // button, and sliding back presses it again.
    const bool triggered = _down && near && touch->phase == TouchPhase::Ended;
    setDown(touch->phase == TouchPhase::Began || (near && touch->phase == TouchPhase::Moved));
    if (triggered) {
        dispatchEvent(Event(Event::TRIGGERED, true));
    }
}

void Button::setDown(bool down) {
    _down = down;
    _face->texture = down && _downState ? _downState : _upState;
}

} // namespace vuzido
