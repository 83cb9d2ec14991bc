#pragma once

/// The levels of one scene, in play order.

#include "game/data/LevelVO.h"

#include <string>
#include <vector>

namespace vuzido {

struct SceneVO final {
    int id = 0;
    std::vector<LevelVO> levels;

    /// Each level's stars, joined by ",".
    std::string levelsStarsToString() const;
    /// Whether there are levels and each has a star.
    bool allLevelsFinished() const;
    /// The levels that have a star.
    int levelsDone() const;
    int totalStarsWon() const;
};

} // namespace vuzido
