/// A vertical scroll bar: drag the thumb, or touch the track. Sends Event::CHANGE whenever its value changes.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vuzido {

struct ScrollBarStyle {
    double width = 10;
    double thumbLength = 100; ///< 0 for a thumb that is as much of the bar as the window is of the content.
    Color thumb = Color::of(0x808080);
    Color track = Color::of(BLACK, 0.12);
};

class ScrollBar final : public Sprite {
public:
    explicit ScrollBar(double length, const ScrollBarStyle& style = {});

    /// From 0 to the maximum. With a maximum of 0 there is nothing to scroll, and the bar hides itself.
    double value() const { return _value; }
    void setValue(double value);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);

private:
    void follow(const Touch& touch);
    void drawThumb();

    double _length;
    ScrollBarStyle _style;
    Ref<Shape> _thumb;
    double _travel = 0;
    double _grip = 0;
    double _value = 0;
    double _maximum = 0;
};

} // namespace vuzido
