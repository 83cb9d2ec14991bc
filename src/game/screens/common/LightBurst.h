/// Two wheels of light that turn against each other, centred on its position. It applies the width factor itself.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

enum class BurstColor { Yellow, White };

class LightBurst final : public Sprite {
public:
    /// White wheels need a `tint` to show on a white box.
    explicit LightBurst(BurstColor color = BurstColor::Yellow, Rgb tint = WHITE);
};

} // namespace vuzido
