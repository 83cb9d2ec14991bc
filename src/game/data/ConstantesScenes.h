#pragma once

/// The names of the island worlds' scenes. A name is the scene's title and also names its backdrop.

#include "game/data/Constantes.h"

#include <array>
#include <string>
#include <string_view>

namespace vuzido::ConstantesScenes {

using Names = std::array<std::string_view, Constantes::MAX_SCENES>;

inline constexpr Names MOUNTAIN{"Treasure Room", "Great Mine", "Hermits Meadow", "Dragons Hoard", "East Caves"};
inline constexpr Names VOLCANO{"Theras Ruins", "Magma Dynamo", "Sunken City", "Hot Spring Cluster", "East Canes"};
inline constexpr Names CRYSTAL{"Crystal Grotto", "Arcane Crystals", "Crescent Moon Tarn", "Crimson Tower",
                               "Nether Portal"};
inline constexpr Names PIRATE{"Castle's Hiding", "Sunken Ship", "Stone's Island", "Treasure Beach", "Pirate Ship"};
inline constexpr Names CORAL{"Giant ClamShell", "Sunken Loot", "The Abyss", "Giant ClamShell", "Expedition"};
inline constexpr Names DEAD{"Haunted Island", "Bleaky Cemetery", "Murky Forest", "Clocktower", "Gargoyle's Manor"};
inline constexpr Names JUNGLE{"Jungle Island", "Shamans Shack", "Mean Croc Lagoon", "Big Fruit Plain",
                              "Ancient Temple"};

/// The name of a scene of the world with this id; empty when it is no island world or has no such scene.
std::string sceneName(std::string_view world, int scene);

/// The name of the scene's backdrop atlas or, with `textureName`, of the picture in it.
std::string formatSceneName(std::string_view name, bool textureName = false);

} // namespace vuzido::ConstantesScenes
