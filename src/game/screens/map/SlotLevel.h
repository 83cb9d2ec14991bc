/// One level of the level circle, unscaled: its number, and the stars won on it. Its position is its centre.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class SlotLevel final : public Sprite {
public:
    /// A locked one takes no touches.
    explicit SlotLevel(int level, int stars = 0, bool locked = false);

    int level() const { return _level; }

private:
    int _level;
};

} // namespace vuzido
