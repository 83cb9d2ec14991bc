/*
 * Holds the reach of music, paint and flame as fixed tables, with one list of offsets for each
 * power level. The public functions choose a table, and at chooses the level's list in it. Callers
 * get a reference to the shared list, not a copy. An offset is column then row, and a negative row
 * lies above, so {0,-1} is in the row over the special.
 */
#include "game/board/rules/SpecialAreas.h"

#include <array>

namespace vuzido::SpecialAreas {

namespace {

using Table = std::array<Cells, 5>;

// clang-format off
const Table MUSIC{{
    {{-1,-1}, {1,-1}, {0,-1}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {0,-2}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {-2,-1}, {0,-2}, {1,-2}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {-2,-1}, {-3,-1}, {0,-2}, {1,-2}, {-1,-2}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {-2,-1}, {-3,-1}, {0,-2}, {1,-2}, {-1,-2}, {0,-3}, {-1,-3}},
}};

// Each level keeps the cells of the one before and adds to them: 3, 5, 7, 9, then 13.
const Table PAINT{{
    {{-1,-1}, {1,-1}, {0,-1}},
    {{-1,-1}, {1,-1}, {0,-1}, {1,-2}, {0,-2}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {1,-2}, {0,-2}, {-1,-2}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {1,-2}, {0,-2}, {-1,-2}, {0,-3}, {-1,-3}},
    {{-1,-1}, {1,-1}, {0,-1}, {2,-1}, {-2,-1}, {1,-2}, {0,-2}, {-1,-2}, {0,-3}, {-1,-3}, {1,-3}, {-1,-4}, {0,-4}},
}};

// The two upper neighbours are {0,-1} and {1,-1} on an even row, but {0,-1} and {-1,-1} on an odd
// one.
const Table FLAME_ON_EVEN_ROW{{
    {{0,-1}, {1,-1}, {0,-2}},
    {{0,-1}, {1,-1}, {0,-2}, {0,-3}},
    {{0,-1}, {1,-1}, {2,-1}, {0,-2}, {1,-2}, {1,-3}},
    {{0,-1}, {1,-1}, {2,-1}, {0,-2}, {1,-2}, {1,-3}, {0,-3}},
    {{0,-1}, {1,-1}, {2,-1}, {-1,-1}, {0,-2}, {1,-2}, {1,-3}, {0,-3}, {0,-4}},
}};

const Table FLAME_ON_ODD_ROW{{
    {{0,-1}, {-1,-1}, {0,-2}},
    {{0,-1}, {-1,-1}, {0,-2}, {0,-3}},
    {{0,-1}, {-1,-1}, {1,-1}, {-1,-2}, {0,-2}, {0,-3}},
    {{0,-1}, {-1,-1}, {1,-1}, {-1,-2}, {0,-2}, {0,-3}, {-1,-3}},
    {{0,-1}, {-1,-1}, {1,-1}, {-2,-1}, {-1,-2}, {0,-2}, {1,-2}, {0,-3}, {-1,-3}, {-1,-4}},
}};
// clang-format on

const Cells NONE;

// Level 1 is entry 0. The range is tested before the index is used, so level 0 or 6 gets the
// shared empty list.
const Cells& at(const Table& table, int powerLevel) {
    return powerLevel >= 1 && powerLevel <= static_cast<int>(table.size()) ? table[powerLevel - 1] : NONE;
}

} // namespace

const Cells& music(int powerLevel) {
    return at(MUSIC, powerLevel);
}

const Cells& paint(int powerLevel) {
    return at(PAINT, powerLevel);
}

const Cells& flame(int powerLevel, bool evenRow) {
    return at(evenRow ? FLAME_ON_EVEN_ROW : FLAME_ON_ODD_ROW, powerLevel);
}

} // namespace vuzido::SpecialAreas
