/// Star thresholds from the scores of won games: nearly any win earns one star, an ordinary one two, a good one three.
#pragma once

#include "game/data/LevelsDocument.h"

namespace vuzido::autoplay {

/// Fewer wins than this say too little about a level.
inline constexpr std::size_t FEWEST_SCORES = 5;

void setThresholds(LevelRecord& level, std::vector<int> scores);

} // namespace vuzido::autoplay
