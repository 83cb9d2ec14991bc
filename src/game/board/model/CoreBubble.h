/// One bubble, as the rules see it. The grid or the launcher shares it with the sprite that shows it.
#pragma once

#include <memory>

namespace vuzido {

struct CoreBubble final {
    static std::shared_ptr<CoreBubble> create(char code);

    /// A code of `BubbleType`.
    char color = 0;
    /// The renderer has not made a sprite for it yet.
    bool recent = true;
    /// It holds up what hangs from it, as the ceiling does.
    bool fixed = false;
};

using BubbleRef = std::shared_ptr<CoreBubble>;

} // namespace vuzido
