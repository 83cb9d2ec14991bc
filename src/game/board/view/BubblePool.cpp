/*
 * Hands out bubble sprites, taking the one most recently returned before making a new one. add()
 * detaches and halts a sprite before it goes idle, and get() relies on that when it gives the
 * sprite a new core.
 */
#include "game/board/view/BubblePool.h"

#include "game/board/view/CountdownBubble.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

BubblePool& BubblePool::getInstance() {
    return Runtime::service<BubblePool>();
}

Ref<QJXBubble> BubblePool::get(std::string id, BubbleRef core) {
    if (_idle.empty()) {
        return make<QJXBubble>(std::move(id), std::move(core));
    }
    Ref<QJXBubble> bubble = std::move(_idle.back());
    _idle.pop_back();
    bubble->addMemoryTracker(id);
    // This builds a new, playing clip, so the pause from add() does not last. The old position
    // does, and the caller must set it.
    bubble->init(std::move(core));
    return bubble;
}

void BubblePool::add(Ref<QJXBubble> bubble) {
    bubble->removeFromParent();
    bubble->stop();
    if (!dynamic_cast<CountdownBubble*>(bubble.get())) {
        _idle.push_back(std::move(bubble));
    }
}

void BubblePool::checkPool() const {
    log("nb Bubble in Pool : {}", _idle.size());
}

void BubblePool::destroy() {
    log("bubble pool destroy : instance = {}", _idle.size());
    Runtime::dropService<BubblePool>();
}

} // namespace vuzido
