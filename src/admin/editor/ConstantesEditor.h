/// Numbers that the pieces of the editor agree on.
#pragma once

namespace vuzido::admin::ConstantesEditor {

/// The side of a grid cell, a palette swatch and a level slot.
inline constexpr double CELL_SIZE = 38;

/// The two lists of levels that belong to no world, as the world list and the quick-play link number them.
inline constexpr int TUTORIAL_ZONE = -1;
inline constexpr int TEMPORARY = -2;

/// In place of a level's index: none is selected.
inline constexpr int NO_LEVEL = -1;

} // namespace vuzido::admin::ConstantesEditor
