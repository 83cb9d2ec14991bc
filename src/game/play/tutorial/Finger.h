/// The hand of the coach marks. Its position is the tip of its finger. Each gesture replaces the one before it.
#pragma once

#include "platform/display/Image.h"
#include "platform/runtime/Easing.h"

namespace vuzido {

class Finger final : public Image {
public:
    Finger();

    void hide();
    /// Points down at something, and presses once.
    void pulse(Point at);
    /// Points up at one thing for a while, then swings over to point down at the other.
    void slide(Point from, Point to, double restSeconds);
    /// Nudges towards a point, again and again.
    void wiggle(Point at);
    /// Sweeps left and right across the lower board.
    void swipe();

private:
    void pointAt(Point at, double angle = 0);
    void shuttle(Point there, Point back, Ease ease);
};

} // namespace vuzido
