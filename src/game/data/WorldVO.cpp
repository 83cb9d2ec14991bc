/*
 * Adds up counts over a world's scenes and finds single levels in a level tree. Totals are
 * computed afresh at each call, and are 0 for a world without scenes.
 */
#include "game/data/WorldVO.h"

#include <fmt/core.h>

#include <functional>
#include <numeric>
#include <utility>

namespace vuzido {
namespace {

// `std::invoke` lets `count` be either a member function of SceneVO or a lambda that takes a
// scene.
template <typename Count>
int sumOver(const std::vector<SceneVO>& scenes, Count count) {
    return std::accumulate(scenes.begin(), scenes.end(), 0,
                           [&](int sum, const SceneVO& scene) { return sum + std::invoke(count, scene); });
}

// Null for an index outside the list, negative ones included, so that findLevel can chain its
// lookups.
template <typename T>
const T* at(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

} // namespace

int WorldVO::levelsDone() const {
    return sumOver(scenes, &SceneVO::levelsDone);
}

int WorldVO::totalStarsWon() const {
    return sumOver(scenes, &SceneVO::totalStarsWon);
}

int WorldVO::totalLevels() const {
    return sumOver(scenes, [](const SceneVO& scene) { return static_cast<int>(scene.levels.size()); });
}

const LevelVO* findLevel(const std::vector<WorldVO>& worlds, int world, int scene, int level) {
    const WorldVO* foundWorld = at(worlds, world);
    const SceneVO* foundScene = foundWorld ? at(foundWorld->scenes, scene) : nullptr;
    return foundScene ? at(foundScene->levels, level) : nullptr;
}

LevelVO* findLevel(std::vector<WorldVO>& worlds, int world, int scene, int level) {
    // `std::as_const` selects the const overload; without it this function would call itself
    // forever. Casting const away is allowed because `worlds` came in as non-const.
    return const_cast<LevelVO*>(findLevel(std::as_const(worlds), world, scene, level));
}

std::string levelKey(int world, int scene, int level) {
    return fmt::format("{}_{}_{}", world, scene, level);
}

} // namespace vuzido
