/// How much stands between a board and the win, as a player would size it up: roughly the shots that it still takes,
/// and more for whatever threatens to lose the level. A shot is as good as the burden that it takes away.
#pragma once

#include "game/board/model/DiamondGrid.h"

namespace vuzido {

/// Of the window only: a player does not know the rows above it.
double boardBurden(const DiamondGrid& grid);

} // namespace vuzido
