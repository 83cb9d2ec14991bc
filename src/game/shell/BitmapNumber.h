/// A whole number drawn with the digit pictures of the "game" group.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class BitmapNumber final : public Sprite {
public:
    explicit BitmapNumber(int value);
};

} // namespace vuzido
