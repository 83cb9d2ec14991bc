/// Decides whether a ball has hit the ceiling or a bubble. `check` allocates nothing.
#pragma once

#include "game/board/model/DiamondGrid.h"

#include <span>

namespace vuzido {

class BubbleCollider final {
public:
    explicit BubbleCollider(const DiamondGrid& grid, bool catchesAtTop = true) : fixOnTop(catchesAtTop), _grid(grid) {}

    /// Whether the ball hit anything at one of a frame's positions.
    bool check(std::span<const Point> positions) const;
    /// The cells that are felt for around these positions. Only a bubble in one of them can be hit.
    Cells probedCells(std::span<const Point> positions) const;

    /// Whether the ceiling stops a ball. It does not while it is still far above the window.
    bool fixOnTop;

private:
    bool hitsBubble(std::span<const Point> path, Cell under) const;

    const DiamondGrid& _grid;
};

} // namespace vuzido
