#pragma once

/// The ids of the tutorial's coach marks. They are stored in the player's progression, so they never change.

#include <array>

namespace vuzido::ConstantesTutorial {

inline constexpr int MOVE_FINGER = 1;
inline constexpr int SHOW_SHOOTER = 2;
inline constexpr int SWAP_BUBBLE = 3;
inline constexpr int POWERMETER = 4;
inline constexpr int WORLD_MAP = 5;
inline constexpr int SELECT_LVL = 6;
inline constexpr int LVL_COMPLETE = 7;
inline constexpr int LVL_FAIL = 8;
inline constexpr int BIRD_SHOP = 9;
inline constexpr int COMPRESSOR_MODE = 10;
inline constexpr int ISLAND = 11;
inline constexpr int GET_GEMS = 12;
inline constexpr int WIN_3_STARS = 13;
inline constexpr int MATCH_3 = 14;
inline constexpr int LOCKED_WORLD = 15;
inline constexpr int MAP_WELCOME = 16;
inline constexpr int CHOOSE_SCENE = 17;
inline constexpr int CHOOSE_LEVEL = 18;

inline constexpr int MAX_STEP = 18;

/// Stands for the tutorial zone where quick play expects a world index.
inline constexpr int TUTORIAL_WORLD = -1;
/// The world map's own steps, which still show after the tutorial zone was skipped.
inline constexpr std::array<int, 3> MAP_TUTORIALS{MAP_WELCOME, CHOOSE_SCENE, CHOOSE_LEVEL};

} // namespace vuzido::ConstantesTutorial
