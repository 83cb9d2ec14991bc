/*
 * Works out a scene's totals from its levels at each call, so nothing needs updating when stars
 * change.
 */
#include "game/data/SceneVO.h"

#include <algorithm>
#include <numeric>

namespace vuzido {

std::string SceneVO::levelsStarsToString() const {
    std::string text;
    // An empty text marks the first level, which takes no comma.
    for (const LevelVO& level : levels)
        text += (text.empty() ? "" : ",") + std::to_string(level.stars);
    return text;
}

bool SceneVO::allLevelsFinished() const {
    // Without the first test, an empty scene would count as finished, since 0 equals 0.
    return !levels.empty() && levelsDone() == std::ssize(levels);
}

int SceneVO::levelsDone() const {
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [](const LevelVO& level) { return level.stars > 0; }));
}

int SceneVO::totalStarsWon() const {
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int sum, const LevelVO& level) { return sum + level.stars; });
}

} // namespace vuzido
