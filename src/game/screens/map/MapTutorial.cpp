/*
 * Guides a new player from the mountain to a first level, with Map calling in at each step: island
 * opened, camera arrived, ring opened. Each step clears or replaces the last pointer, and a shade
 * darkens all but the thing to touch.
 */
#include "game/screens/map/MapTutorial.h"

#include "game/play/tutorial/TutorialPopup.h"
#include "game/screens/map/Shade.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

void pointAt(int step, Point position) {
    TutorialPopup::getInstance().gotoStep(step, false, {.position = position});
}

} // namespace

MapTutorial::MapTutorial(Ref<Mountain> island) : _island(std::move(island)) {
    Sprite& map = *_island->parent();
    _shadow = Shade::cover(map);
    // Adding a child again moves it to the top, which lifts the island above the shade; the first
    // star is raised the same way below.
    map.addChild(_island)->tutorial();
    pointAt(ConstantesTutorial::MAP_WELCOME, _island->getGlobalPosition());
}

void MapTutorial::onIslandOpened() {
    TutorialPopup::getInstance().clear();
    _island->clearTutorial();
}

void MapTutorial::onArrived() {
    _shadow->removeFromParent(true);
    _island->tutorialChooseScene();
    pointAt(ConstantesTutorial::CHOOSE_SCENE, _island->getFirstSceneGlobalPosition());
}

void MapTutorial::onCircleOpened(LevelCircle& circle) {
    TutorialPopup::getInstance().clear();
    _island->clearTutorial();
    if (circle.stars().empty()) {
        return;
    }
    Shade::cover(circle);
    const auto first = circle.addChild(circle.stars().front());
    // Waits 750 ms, until the stars have stopped. The target is worked out now, from the star's
    // resting place.
    setTimeout(*this, LevelCircle::SPREAD_SECONDS * 1000,
               [target = circle.placeOf(first->level())] { pointAt(ConstantesTutorial::CHOOSE_LEVEL, target); });
}

} // namespace vuzido
