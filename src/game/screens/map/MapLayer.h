/// The sea and its islands, and the camera on them: the layer itself moves and scales. It starts in the overview.
#pragma once

#include "game/screens/map/Island.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

class MapLayer final : public Sprite {
public:
    /// With one island for each map scene of the properties document, locked as the player's progress has it.
    MapLayer();

    const std::vector<Ref<Island>>& islands() const { return _aIslands; }
    /// Null when the world is not on the map.
    Ref<Island> islandOf(int world) const;

    /// Fades the other islands out and closes in. `onArrived` does not run if the camera turns back first.
    void focus(const Island& island, Callback onArrived);
    void overview();

private:
    struct View {
        Point position;
        double scale;
    };

    View wholeMap() const;
    View viewOf(const Island& island) const;
    Tween& moveTo(const View& view);

    Rect _sea;
    std::vector<Ref<Island>> _aIslands;
};

} // namespace vuzido
