#pragma once

/// The numbers behind scoring, power levels and the opening of worlds.

#include <array>

namespace vuzido::Constantes {

inline constexpr int FLYING_BB_SCORE = 8;
inline constexpr int POP_BB_SCORE = 5;

/// The stars from which a character has each power level.
inline constexpr int LVL_2_STARS = 23;
inline constexpr int LVL_3_STARS = 87;
inline constexpr int LVL_4_STARS = 180;
inline constexpr int LVL_5_STARS = 300;

/// Scenes in a world, levels in a scene, stars in a level.
inline constexpr int MAX_SCENES = 5;
inline constexpr int MAX_LEVELS = 8;
inline constexpr int MAX_STARS = 3;

/// By world index: the stars that one character needs to open the world.
inline constexpr std::array<int, 14> STARS_TO_UNLOCK{400, 340, 170, 50, 230, 270, 300, 270, 450, 230, 0, 170, 550, 50};

} // namespace vuzido::Constantes
