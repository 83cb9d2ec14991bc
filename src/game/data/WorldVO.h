#pragma once

/// The scenes of one world. A list of worlds is a level tree: the game's levels, or one character's stars on them.

#include "game/data/SceneVO.h"

#include <string>
#include <vector>

namespace vuzido {

struct WorldVO final {
    int id = 0;
    /// One of `Config::WORLDS_NAME`.
    std::string name;
    std::vector<SceneVO> scenes;

    int levelsDone() const;
    int totalStarsWon() const;
    int totalLevels() const;
};

/// The level at this place of a level tree, or null when there is none.
const LevelVO* findLevel(const std::vector<WorldVO>& worlds, int world, int scene, int level);
LevelVO* findLevel(std::vector<WorldVO>& worlds, int world, int scene, int level);

/// How the account-wide progression names a level: "10_0_2".
std::string levelKey(int world, int scene, int level);

} // namespace vuzido
