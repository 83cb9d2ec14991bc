/// What Save asks of a level's values, and the names under which the panel offers the four rates.
#pragma once

#include "game/data/LevelsDocument.h"

#include <array>

namespace vuzido::admin::LevelCheck {

inline constexpr std::array<std::string_view, 4> RATE_NAMES{"Bomb", "Lightning", "Rainbow", "TimeStop"};

/// The first value that the game could not play with, in words for the designer; nothing when all is well.
std::optional<std::string> findFault(const LevelRecord& level);

} // namespace vuzido::admin::LevelCheck
