/*
 * Keeps one layer over the island's picture, built on zooming in and thrown away on zooming out,
 * that holds the track, the stars and the pin. The layer takes the picture's scale and position,
 * so the points of the layout serve stars and pin alike. A scene's id, its place in the list of
 * stars and its place in the layout are the same number.
 */
#include "game/screens/map/SceneIsland.h"

#include "game/data/ConstantesScenes.h"
#include "game/data/Debug.h"
#include "game/player/User.h"
#include "game/screens/map/Unlocking.h"
#include "game/shell/Atlas.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Tween.h"

#include <fmt/core.h>

namespace vuzido {

namespace {

constexpr std::array<std::string_view, 4> PORTRAITS{"map/Lion_Circle", "map/Panda_Circle", "map/Penguin_Circle",
                                                    "map/Polar_Bear_Circle"};
constexpr Point PORTRAIT_OFFSET{7, 5};
constexpr double PIN_SCALE = 0.64;
/// The tip stops short of a star's middle, so that the number can be read.
constexpr double PIN_LIFT = 20;
constexpr double MOVE_SECONDS = 1, FADE_SECONDS = 0.75;

} // namespace

SceneIsland::SceneIsland(const MapSceneVO& vo, const IslandLayout& layout)
    : Island(vo, layout.zoom, Look{vo.id + "/island", layout.pictureScale, "aura"}), _layout(layout) {}

void SceneIsland::zoomIn() {
    Island::zoomIn();
    _elements = add<Sprite>();
    _elements->setScale(_layout.pictureScale);
    _elements->setPosition(picture().position());

    const auto track = _elements->add<Image>(Atlas::getIslandsTexture(key() + "/track"));
    track->setScale(_layout.trackScale);
    track->setPosition(_layout.trackPosition);
    track->touchable = false;

    // The shorter list decides, so neither is read past its end: five places and three scenes of
    // progress give three stars.
    const auto count = std::min(_layout.scenes.size(), User::getCurrentCharacter().worlds.at(id()).scenes.size());
    for (int index = 0; index < static_cast<int>(count); ++index) {
        addScene(index);
    }
    // Comes after the stars, so that the pin is drawn over them, and before `movePin`, which needs
    // both.
    addPin();
    movePin(_currentScene, false);
}

void SceneIsland::zoomOut() {
    Island::zoomOut();
    if (_elements) {
        _elements->removeFromParent(true);
    }
    // With no stars listed, `movePin` returns before it reaches the pin, which is null from here
    // on.
    _aScenes.clear();
    _elements = _pin = nullptr;
}

void SceneIsland::addScene(int index) {
    const bool open = Unlocking::isSceneOpen(id(), index);
    Scene& scene = *_aScenes.emplace_back(_elements->add<Scene>(index, !open));
    scene.build(key());
    scene.setPosition(_layout.scenes[index]);
    scene.onTriggered(scene, [this, &scene] { onScene(scene); });
    // Scenes come in rising order, so the last open one stays. Scene 0 is always open, which
    // replaces the value left from an earlier visit.
    if (open) {
        _currentScene = index;
    }
    if (Debug::CONFIGURE_SCENE) {
        letDrag(scene);
    }
}

void SceneIsland::addPin() {
    _pin = _elements->add<Sprite>();
    _pin->touchable = false;
    _pin->visible = !_aScenes.empty();
    _pin->add<Image>(Atlas::getMenuTexture(PORTRAITS.at(User::currentCharacter())))->setPosition(PORTRAIT_OFFSET);
    const Rect frame = _pin->add<Image>(Atlas::getMenuTexture("map/Character_Pin"))->bounds();
    _pin->pivotX = frame.width / 2;
    // The pivot lies below the frame in the pin's unscaled units, so the tip ends 20 * 0.64 = 12.8
    // above the star's position.
    _pin->pivotY = frame.height + PIN_LIFT;
    _pin->setScale(PIN_SCALE);
}

void SceneIsland::movePin(int scene, bool hop) {
    if (scene < 0 || scene >= std::ssize(_aScenes)) {
        return;
    }
    // The goal is stored before any motion, because `hopOn` reads it at each step.
    const int from = std::exchange(_currentScene, scene);
    if (!hop) {
        Tweens::remove(*_pin);
        _pin->setPosition(_layout.scenes[scene]);
    } else if (from != scene) {
        // From scene 1 to scene 4 there are three hops of a third of a second each.
        hopOn(from, MOVE_SECONDS / std::abs(scene - from));
    }
}

// Moves the pin by one scene and calls itself again from the tween's end until the goal is
// reached. `from` must differ from the goal, or the step would lead away from it.
void SceneIsland::hopOn(int from, double seconds) {
    const int next = from + (_currentScene > from ? 1 : -1);
    const Point target = _layout.scenes[next];
    Tweens::remove(*_pin);
    Tween& hop = tween(*_pin, seconds).to(_pin->x, target.x).to(_pin->y, target.y).ease(Ease::Linear);
    if (next != _currentScene) {
        hop.onEnd(*this, [this, next, seconds] { hopOn(next, seconds); });
    }
}

void SceneIsland::showScenes(bool shown) {
    _elements->touchable = shown;
    tween(*_elements, FADE_SECONDS).to(_elements->alpha, shown ? 1 : 0).ease(shown ? Ease::OutExpo : Ease::InQuad);
}

void SceneIsland::onScene(const Scene& scene) {
    if (scene.locked()) {
        // Scene 0 is never locked, so a locked scene has one before it to name.
        Popup::getInstance().show(fmt::format("You must complete\nThe {}\nbefore moving on",
                                              ConstantesScenes::sceneName(key(), scene.id() - 1)));
        return;
    }
    // Comes before the event, so that a listener already finds this scene in `currentScene`.
    movePin(scene.id());
    dispatchEvent(OPEN_SCENE);
}

void SceneIsland::letDrag(Scene& scene) {
    scene.onTouch(scene, [this, &scene](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(scene, TouchPhase::Moved)) {
            // Measured in the layer, so the logged numbers are in the same units as the layout's
            // points.
            scene.setPosition(touch->locationIn(*_elements));
            log("{} scene {}: {:.0f}, {:.0f}", key(), scene.id(), scene.x, scene.y);
        }
    });
}

} // namespace vuzido
