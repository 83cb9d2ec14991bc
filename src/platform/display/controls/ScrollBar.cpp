#include "platform/display/controls/ScrollBar.h"

namespace vuzido {

ScrollBar::ScrollBar(double length, const ScrollBarStyle& style) {
    const double thumbLength = std::min(style.thumbLength, length / 2);
    _travel = length - thumbLength;
    add<Shape>()->drawRoundRect({0, 0, style.width, length}, style.width / 2, {.fill = style.track});
    _thumb = add<Shape>();
    _thumb->drawRoundRect({0, 0, style.width, thumbLength}, style.width / 2, {.fill = style.thumb});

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
    _maximum = std::max(maximum, 0.0);
    visible = _maximum > 0;
    setValue(_value);
}

void ScrollBar::follow(const Touch& touch) {
    const double along = touch.locationIn(*this).y;
    if (touch.phase == TouchPhase::Began) {
        _grip = touch.target == _thumb.get() ? along - _thumb->y : _thumb->height() / 2;
    }
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        setValue((along - _grip) / _travel * _maximum);
    }
}

} // namespace vuzido
