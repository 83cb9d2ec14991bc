/// An island of up to five scenes. While it is open it shows their stars along a track, and the hero's pin.
#pragma once

#include "game/screens/map/Island.h"
#include "game/screens/map/IslandLayout.h"
#include "game/screens/map/Scene.h"

namespace vuzido {

class SceneIsland : public Island {
public:
    /// An open scene was touched; it is now `currentScene`.
    static constexpr std::string_view OPEN_SCENE = "onOpenScene";

    SceneIsland(const MapSceneVO& vo, const IslandLayout& layout);

    /// Builds the scenes anew from the player's progress, with the pin on the last that is open.
    void zoomIn() override;
    void zoomOut() override;

    /// Where the pin stands, or is going.
    int currentScene() const { return _currentScene; }
    /// With `hop` it goes by way of the scenes between, in one second. Does nothing when there is no such scene.
    void movePin(int scene, bool hop = true);
    /// Fades the scenes, the track and the pin out of the way of the level circle, or back in.
    void showScenes(bool shown);

protected:
    Ref<Sprite> _elements;
    std::vector<Ref<Scene>> _aScenes;
    Ref<Sprite> _pin;

private:
    void addScene(int index);
    void addPin();
    void hopOn(int from, double seconds);
    void onScene(const Scene& scene);
    void letDrag(Scene& scene);

    const IslandLayout& _layout;
    int _currentScene = 0;
};

} // namespace vuzido
