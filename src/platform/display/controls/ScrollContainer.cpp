/*
 * Moves a clipped content sprite behind a fixed window. The scroll bar holds the one true
 * position: drag, wheel, glide and scrollTo() all set its value, and its CHANGE event moves the
 * content. In every frame the content is measured again and then the glide is advanced, so the new
 * maximum already bounds that movement.
 */
#include "platform/display/controls/ScrollContainer.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"

#include <cmath>

namespace vuzido {

namespace {

/// A finger wobbles this far in a tap.
constexpr double DRAG_THRESHOLD = 10;
constexpr double WHEEL_LINE = 40;
/// The share of its speed that a flung list keeps from one step to the next.
constexpr double GLIDE = 0.94;
constexpr double RESTING_SPEED = 0.1;

} // namespace

ScrollContainer::ScrollContainer(double width, double height, const ScrollBarStyle& bar) : _height(height) {
    clipRect = Rect{0, 0, width, height};
    // Transparent, but it takes touches and wheel turns where the content has gaps.
    add<Quad>(width, height, WHITE, 0);
    _content = add<Sprite>();
    _bar = add<ScrollBar>(height, bar);
    _bar->x = width - bar.width;

    _bar->addEventListener(Event::CHANGE, *this, [this] { _content->y = -_bar->value(); });
    onTouch(*this, [this](const TouchEvent& event) {
        // Touches on the bar bubble up to here too, and the bar handles those itself.
        if (event.getTouch(*this) && !event.getTouch(*_bar)) {
            follow(event.touch);
        }
    });
    addEventListener<WheelEvent>(WheelEvent::WHEEL, *this, [this](const WheelEvent& wheel) {
        // Keeps a container around this one from scrolling as well.
        wheel.stopPropagation();
        scrollTo(scrollPosition() + wheel.lines * WHEEL_LINE);
    });
    _content->addEventListener(Stage::FOCUS_IN, *this, [this](const Event& focus) {
        reveal(static_cast<const DisplayObject&>(*focus.target));
    });
    everyFrame(*this, [this] {
        measure();
        glide();
    });
}

void ScrollContainer::scrollTo(double position) {
    // Content added since the last frame has to count, or the old maximum would clamp the
    // position.
    measure();
    _speed = 0;
    _bar->setValue(position);
}

void ScrollContainer::reveal(const DisplayObject& object) {
    const Rect wanted = object.boundsIn(*_content);
    // With a height of 100 and the position at 0, an object from 150 to 180 scrolls to 80. The top
    // is applied last, so an object taller than the window shows its beginning.
    scrollTo(std::min(std::max(scrollPosition(), wanted.bottom() - _height), wanted.y));
}

void ScrollContainer::follow(const Touch& touch) {
    const double along = touch.locationIn(*this).y;
    if (touch.phase == TouchPhase::Began) {
        _speed = 0;
        _touchStart = along;
    } else if (touch.phase != TouchPhase::Moved) {
        // Capturing cancels the touch for a child, and that bubbles up to here; the drag goes on.
        _dragging = _dragging && touch.target != this;
    } else if (_dragging) {
        // The content follows the finger: moving up by 30 adds 30 to the position.
        _bar->setValue(_positionAtTouch + _touchStart - along);
    } else if (_bar->maximum() > 0 && std::abs(along - _touchStart) > DRAG_THRESHOLD) {
        _dragging = true;
        // glide() takes its speed from the difference to `_lastPosition`, so that has to start at
        // the present position.
        _positionAtTouch = _lastPosition = scrollPosition();
        Stage::getInstance().captureTouch(touch.id, *this);
        _bar->setValue(_positionAtTouch + _touchStart - along);
    }
}

void ScrollContainer::measure() {
    // Taking off the content's own y makes the result independent of scrolling. Content 700 tall,
    // scrolled by 100 in a window of 440, gives 600 + 100 - 440 = 260.
    _bar->setMaximum(_content->bounds().bottom() - _content->y - _height);
}

void ScrollContainer::glide() {
    if (_dragging) {
        // Averages the old speed with the last step. Steps of 10 from rest give 5, then 7.5, and a
        // finger that stops before lifting lets the speed die down.
        _speed = (_speed + scrollPosition() - std::exchange(_lastPosition, scrollPosition())) / 2;
    } else if (std::abs(_speed) > RESTING_SPEED) {
        _bar->setValue(scrollPosition() + _speed);
        _speed *= GLIDE;
    }
}

} // namespace vuzido
