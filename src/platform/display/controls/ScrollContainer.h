/// A window on content that is taller than it: scrolls by drag, with momentum, by wheel and by its bar.
///
///     auto list = add<ScrollContainer>(520, 440, ScrollBarStyle{.thumb = Color::of(0x003E8A)});
///     list->content().addChild(slots);
///
/// A drag takes the touch away from whatever it began on, so scrolling never presses a button.
#pragma once

#include "platform/display/controls/ScrollBar.h"

namespace vuzido {

class ScrollContainer final : public Sprite {
public:
    ScrollContainer(double width, double height, const ScrollBarStyle& bar = {});

    /// Its height is measured in every step, so it may change at any time.
    Sprite& content() { return *_content; }

    double scrollPosition() const { return _bar->value(); }
    void scrollTo(double position);
    /// Scrolls no further than it takes to show something inside the content.
    void reveal(const DisplayObject& object);

private:
    void follow(const Touch& touch);
    void measure();
    void glide();

    Ref<Sprite> _content;
    Ref<ScrollBar> _bar;
    double _height;
    double _touchStart = 0;
    double _positionAtTouch = 0;
    double _lastPosition = 0;
    double _speed = 0; ///< Units a step.
    bool _dragging = false;
};

} // namespace vuzido
