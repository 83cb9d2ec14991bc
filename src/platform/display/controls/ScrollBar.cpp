/*
 * Keeps a value between 0 and a maximum and places the thumb to match. Touches are turned into a
 * value and go through setValue(), as calls from outside do, so clamping, thumb position and
 * CHANGE are handled in one place.
 */
#include "platform/display/controls/ScrollBar.h"

namespace vuzido {

namespace {

constexpr double SHORTEST_THUMB = 24;

} // namespace

ScrollBar::ScrollBar(double length, const ScrollBarStyle& style) : _length(length), _style(style) {
    add<Shape>()->drawRoundRect({0, 0, style.width, length}, style.width / 2, {.fill = style.track});
    _thumb = add<Shape>();
    drawThumb();

    useHandCursor = true;
    setMaximum(0);
    onTouch(*this, [this](const TouchEvent& event) { follow(event.touch); });
}

void ScrollBar::setValue(double value) {
    const double before = std::exchange(_value, std::clamp(value, 0.0, _maximum));
    _thumb->y = _maximum > 0 ? _value / _maximum * _travel : 0;
    if (_value != before) {
        dispatchEvent(Event::CHANGE);
    }
}

void ScrollBar::setMaximum(double maximum) {
    const double before = std::exchange(_maximum, std::max(maximum, 0.0));
    if (_maximum != before) {
        drawThumb();
    }
    visible = _maximum > 0;
    // Applies the old value to the new maximum: it is clamped, and the thumb moves to its new
    // place. CHANGE follows only if the value had to change.
    setValue(_value);
}

void ScrollBar::drawThumb() {
    // A bar of 200 with a maximum of 200 shows half of the content, so its thumb is 200 * 200 /
    // 400 = 100 long.
    const double proportional = std::max(_length * _length / (_length + _maximum), SHORTEST_THUMB);
    const double thumbLength = _style.thumbLength > 0 ? std::min(_style.thumbLength, _length / 2) : proportional;
    // At least 1, because follow() divides by it.
    _travel = std::max(_length - thumbLength, 1.0);
    _thumb->clear();
    _thumb->drawRoundRect({0, 0, _style.width, thumbLength}, _style.width / 2, {.fill = _style.thumb});
}

void ScrollBar::follow(const Touch& touch) {
    const double along = touch.locationIn(*this).y;
    if (touch.phase == TouchPhase::Began) {
        // Where the finger holds the thumb, so that the thumb does not jump when grabbed. A touch
        // on the track brings the thumb's middle to the finger.
        _grip = touch.target == _thumb.get() ? along - _thumb->y : _thumb->height() / 2;
    }
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        setValue((along - _grip) / _travel * _maximum);
    }
}

} // namespace vuzido
