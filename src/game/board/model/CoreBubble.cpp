/*
 * Makes a shared bubble with the given code and default flags, registered with MemoryTracker.
 */
#include "game/board/model/CoreBubble.h"

#include "game/data/MemoryTracker.h"

namespace vuzido {

BubbleRef CoreBubble::create(char code) {
    auto bubble = std::make_shared<CoreBubble>(CoreBubble{.color = code});
    MemoryTracker::track(bubble, "CoreBubble");
    return bubble;
}

} // namespace vuzido
