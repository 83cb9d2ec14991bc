/// Leads a player who has just left the tutorial zone to the first level: the island, its first scene, its first star.
/// The map tells it what has happened; it shades everything else and points at what comes next.
#pragma once

#include "game/screens/map/LevelCircle.h"
#include "game/screens/map/Mountain.h"

namespace vuzido {

class MapTutorial final : public Owner {
public:
    /// The island must be on the map.
    explicit MapTutorial(Ref<Mountain> island);

    void onIslandOpened();
    /// The camera has come to rest on the island.
    void onArrived();
    void onCircleOpened(LevelCircle& circle);

private:
    Ref<Mountain> _island;
    Ref<Quad> _shadow;
};

} // namespace vuzido
