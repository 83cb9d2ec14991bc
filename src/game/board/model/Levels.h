/// Prepares layouts for play. Every draw comes from the board's seeded source.
#pragma once

#include "game/board/model/LevelConfig.h"

namespace vuzido::Levels {

/// Replaces each "X" of a layout by one of the first `colors` launchable codes.
Ref<LevelConfig> INIT_GRID(int colors = 3, std::string_view data = {});

// Boards for trying things out.

/// A picture of twenty rows.
Ref<LevelConfig> CLEANER_LEVEL(int colors = 3);
/// Sixty random rows.
Ref<LevelConfig> COMPRESSOR_LEVEL(int colors = 3);
/// A layout of seventy rows, which has more colours towards its top.
std::string buildRandomSeededGrid();

} // namespace vuzido::Levels
