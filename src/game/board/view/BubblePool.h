/// Keeps idle bubble sprites for reuse while the game page is open.
#pragma once

#include "game/board/view/QJXBubble.h"

namespace vuzido {

class BubblePool final {
public:
    static BubblePool& getInstance();

    /// A sprite without a parent. One that is reused keeps its old id.
    Ref<QJXBubble> get(std::string id, BubbleRef core);
    /// Takes the sprite off the display. A countdown is never reused.
    void add(Ref<QJXBubble> bubble);

    /// Logs how many sprites it holds.
    void checkPool() const;
    /// The next getInstance() gives an empty pool.
    void destroy();

private:
    std::vector<Ref<QJXBubble>> _idle;
};

} // namespace vuzido
