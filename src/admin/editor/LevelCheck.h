/// What Save asks of a level, and the names under which the panel offers the four rates.
#pragma once

#include "game/data/LevelsDocument.h"

#include <array>

namespace vuzido::admin::LevelCheck {

inline constexpr std::array<std::string_view, 4> RATE_NAMES{"Bomb", "Lightning", "Rainbow", "TimeStop"};

/// The room of the panel's fields, in characters.
inline constexpr std::size_t SPEED_CHARACTERS = 2;
inline constexpr std::size_t DOWN_SPEED_CHARACTERS = 4;

/// The first thing that the game could not play as the designer means it, in words for the designer; nothing when all
/// is well.
std::optional<std::string> findFault(const LevelRecord& level);

} // namespace vuzido::admin::LevelCheck
