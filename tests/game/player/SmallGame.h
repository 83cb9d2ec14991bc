/// A level tree small enough to write its progression documents out by hand.
#pragma once

#include "game/data/Config.h"

namespace vuzido {

/// World 0 has a scene of three levels and one of two; world 1 has no scenes.
inline void installSmallGame() {
    Config::reset();
    Config::WORLDS = {{.scenes = {{0, std::vector<LevelVO>(3)}, {1, std::vector<LevelVO>(2)}}}, {.id = 1}};
}

} // namespace vuzido
