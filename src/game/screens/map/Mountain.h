/// The first island, on which the map teaches its use.
#pragma once

#include "game/screens/map/SceneIsland.h"

namespace vuzido {

class Mountain final : public SceneIsland {
public:
    static constexpr std::string_view KEY = "mountain";

    using SceneIsland::SceneIsland;

    /// Makes the whole island glow.
    void tutorial();
    /// Of the open island: shades all of the screen but the first scene and the pin.
    void tutorialChooseScene();
    /// Ends both.
    void clearTutorial();

    /// Of the open island.
    Point getFirstSceneGlobalPosition() const;

private:
    Ref<Quad> _shade;
};

} // namespace vuzido
