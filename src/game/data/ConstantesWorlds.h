#pragma once

/// What is fixed about each world. `NAMES` and `DIFFICULTY_LEVELS` go by world index, as `Config::WORLDS_NAME` does.

#include <algorithm>
#include <array>
#include <string_view>

namespace vuzido::ConstantesWorlds {

inline constexpr std::array<std::string_view, 14> NAMES{
    "Veva Vidiz",      "Arctic Nix",       "Coral Reef", "Crystal Cave",   "City of the Dead",
    "Deserted Desert", "Enchanted Forest", "FuSang",     "Haunted Castle", "Jungle Island",
    "Mountain Aaron",  "Pirate Bay",       "Space Zone", "Bravo Volcano"};

inline constexpr std::array<int, 14> DIFFICULTY_LEVELS{3, 3, 2, 1, 2, 3, 2, 3, 4, 1, 1, 2, 4, 2};

/// The island worlds: those with five named scenes, each with a backdrop of its own.
inline constexpr std::array<std::string_view, 7> NEW_WORLDS{"mountain", "volcano", "crystal", "pirate",
                                                            "coral",    "dead",    "jungle"};

inline bool isNewWorld(std::string_view world) {
    return std::find(NEW_WORLDS.begin(), NEW_WORLDS.end(), world) != NEW_WORLDS.end();
}

} // namespace vuzido::ConstantesWorlds
