/// The cells that the characters' specials reach, as offsets from the special's own cell, in the order in which they
/// are taken. A power level outside 1 to 5 reaches none.
#pragma once

#include "game/board/model/Cell.h"

namespace vuzido::SpecialAreas {

const Cells& music(int powerLevel);
const Cells& paint(int powerLevel);
/// The flame rises from its two upper neighbours, so its shape follows its row's parity.
const Cells& flame(int powerLevel, bool evenRow);

} // namespace vuzido::SpecialAreas
