/*
 * Moves around the map by finding its objects on the stage and touching them, in most cases
 * passing a fixed time afterwards. `win` and `openMap` go to `User` and `PageManager` directly
 * instead. Lookups see only what is visible, so the map has to be open and at the right level of
 * detail first.
 */
#include "driver/MapSteps.h"

#include "game/data/Pages.h"
#include "game/player/User.h"
#include "game/screens/map/Scene.h"
#include "game/screens/map/SlotLevel.h"
#include "game/shell/PageManager.h"

#include <stdexcept>

namespace vuzido::MapSteps {

namespace {

constexpr double SETTLE_MS = 1500;

// The topmost match wins, since `StageQuery::all` lists topmost first. The reference is to the
// live object on the stage, so it must not outlast that object.
template <class T, class Matches>
T& find(const std::string& what, Matches matches) {
    for (T* candidate : StageQuery::all<T>()) {
        if (matches(*candidate)) {
            return *candidate;
        }
    }
    throw std::runtime_error("The map does not show " + what);
}

void tapAndSettle(GameDriver& game, Point point) {
    game.tap(point);
    game.pass(SETTLE_MS);
}

} // namespace

void win(std::string_view world, int scene, int level, int stars) {
    User::tutorialZoneDone(true, false);
    // `registerProgression` is told no place, so the level has to be made the current one first.
    // It stays current afterwards.
    User::setCurrentWorld(Config::worldIndex(world));
    User::setCurrentScene(scene);
    User::setCurrentLevel(level);
    User::registerProgression(stars, 0);
}

void openMap(GameDriver& game, const ScreenParams& params) {
    User::tutorialZoneDone(true, false);
    PageManager::getInstance().open(Pages::MAP, params, true);
    game.waitForPopup("");
    game.pass(SETTLE_MS);
}

Island& island(std::string_view world) {
    return find<Island>(std::string(world), [world](const Island& one) { return one.key() == world; });
}

void tapIsland(GameDriver& game, std::string_view world) {
    tapAndSettle(game, island(world).getGlobalPosition());
}

void tapScene(GameDriver& game, int scene) {
    const Scene& star = find<Scene>("that scene", [scene](const Scene& one) { return one.id() == scene; });
    // A position is relative to the parent, so the parent has to convert it.
    tapAndSettle(game, star.parent()->localToGlobal(star.position()));
}

void tapLevel(GameDriver& game, int level) {
    // No settling time passes here, so the caller waits for whatever the touch opens.
    game.tap(find<SlotLevel>("that level", [level](const SlotLevel& one) { return one.level() == level; }));
}

void tapBack(GameDriver& game) {
    game.tapPicture("Button Back");
    game.pass(SETTLE_MS);
}

} // namespace vuzido::MapSteps
