/// A shot with its sprite and its trail. The sprite leaves the display with it.
#pragma once

#include "game/board/model/Flight.h"
#include "game/board/view/QJXBubble.h"

namespace vuzido {

class FlyingBall final : public Sprite {
public:
    /// It belongs on a layer that counts in the grid's pixels.
    FlyingBall(const Flight& path, Ref<QJXBubble> bubble);

    Flight::State step();
    const BubbleRef& coreBubble() const { return _bubble->coreBubble(); }
    /// Ends the trail, and gives the sprite back to the pool.
    void destroy();

    Flight flight;

private:
    Ref<QJXBubble> _bubble;
};

} // namespace vuzido
