/// A place on the board: column `x` from the left, row `y` from the top.
#pragma once

#include <vector>

namespace vuzido {

struct Cell final {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell offset) const { return {x + offset.x, y + offset.y}; }
    bool operator==(const Cell&) const = default;
};

using Cells = std::vector<Cell>;

inline Cells& operator+=(Cells& cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

} // namespace vuzido
