/// A swatch of the palette.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido::admin {

class SlotBubble final : public Sprite {
public:
    explicit SlotBubble(std::size_t index);

    /// Its place in `EmbedEditor::PALETTE`.
    const std::size_t color;
};

} // namespace vuzido::admin
