/// The touch catcher of a level: it covers the screen, and remembers where the finger or the mouse last was.
#pragma once

#include "game/board/input/TouchArea.h"

namespace vuzido {

class Handler final : public TouchArea {
public:
    /// It starts inactive.
    Handler();

    void active(bool state = true) { touchable = state; }
    /// In the catcher's own space.
    Point touchPosition() const { return _touchPosition; }

private:
    Point _touchPosition;
};

} // namespace vuzido
