/// Getting about on the world map, for tests and tools. Each step waits until the map has come to rest.
#pragma once

#include "driver/GameDriver.h"
#include "game/data/Config.h"
#include "game/data/OpenParams.h"
#include "game/screens/map/Island.h"
#include "game/shell/AbstractScreen.h"

namespace vuzido::MapSteps {

/// Records a win of the current character, without playing.
void win(std::string_view world, int scene, int level, int stars = 1);

/// Leaves the tutorial zone and opens the map, also when it is already shown.
void openMap(GameDriver& game, const ScreenParams& params = {});

/// These throw when the map does not show such a thing.
Island& island(std::string_view world);
void tapIsland(GameDriver& game, std::string_view world);
void tapScene(GameDriver& game, int scene);
void tapLevel(GameDriver& game, int level);
void tapBack(GameDriver& game);

} // namespace vuzido::MapSteps
