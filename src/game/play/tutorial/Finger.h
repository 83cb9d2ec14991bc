/// The hand of the coach marks. Its position is the tip of its finger. Each gesture replaces the one before it.
#pragma once

#include "platform/display/Image.h"
#include "platform/runtime/Easing.h"

namespace vuzido {

class Finger final : public Image {
public:
    Finger();

    void hide();
    /// Presses once. `angle` turns the hand clockwise from pointing up.
    void pulse(Point at, double angle);
    /// Rests on one point, then moves to the other.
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
