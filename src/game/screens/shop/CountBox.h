/// How many units of an item the player owns: red for none, green for any. It is centred on its position.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class CountBox final : public Sprite {
public:
    explicit CountBox(int quantity);
};

} // namespace vuzido
