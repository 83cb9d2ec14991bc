// The part of the grid that is about what touches what: groups, support, and where a ball settles.

#include "game/board/model/DiamondGrid.h"
#include "game/data/BubbleType.h"

#include <algorithm>
#include <bitset>
#include <limits>

namespace vuzido {

namespace {

/// A depth-first walk over touching bubbles. Its order is the order in which they pop.
class Flood final {
public:
    /// Without a colour it spreads over any bubble.
    explicit Flood(const DiamondGrid& grid, std::optional<char> color = {}) : _grid(grid), _color(color) {}

    void spreadFrom(Cell start) {
        if (!_grid.getCell(start) || reached(start)) {
            return;
        }
        _reached.set(indexOf(start));
        cells.push_back(start);
        for (const Cell next : _grid.around(start)) {
            if (!_color || _grid.codeAt(next) == _color) {
                spreadFrom(next);
            }
        }
    }

    bool reached(Cell cell) const { return _reached.test(indexOf(cell)); }

    Cells cells;

private:
    static std::size_t indexOf(Cell cell) { return cell.y * Config::GRID_COLS + cell.x; }

    const DiamondGrid& _grid;
    std::optional<char> _color;
    std::bitset<Config::GRID_ROWS * Config::GRID_COLS> _reached;
};

} // namespace

Cells DiamondGrid::getNeighbors(Cell cell) const {
    Cells neighbors;
    for (const Cell place : around(cell)) {
        if (getCell(place)) {
            neighbors.push_back(place);
        }
    }
    return neighbors;
}

Cells DiamondGrid::getAllNeighbors(Cell cell, bool sameBubble) const {
    Flood flood(*this, sameBubble ? std::optional(codeAt(cell)) : std::nullopt);
    flood.spreadFrom(cell);
    return std::move(flood.cells);
}

Cells DiamondGrid::getColorsNeighbors(Cell cell, char color) const {
    Flood flood(*this, color);
    flood.spreadFrom(cell);
    return std::move(flood.cells);
}

Cells DiamondGrid::getFlyingBubbles() const {
    Flood held(*this);
    for (const Cells& roots : {getFirstLineBubbles(), getFixedBubbles()}) {
        for (const Cell root : roots) {
            held.spreadFrom(root);
        }
    }
    Cells flying = cellsWhere([](const CoreBubble&) { return true; });
    std::erase_if(flying, [&](Cell cell) { return held.reached(cell); });
    return flying;
}

Cells DiamondGrid::clearSticky() const {
    Flood idle(*this, BubbleType::FIXED);
    for (const Cell anchor : getColor(BubbleType::FIXED)) {
        if (getAllNeighbors(anchor, true).size() == getAllNeighbors(anchor, false).size()) {
            idle.spreadFrom(anchor);
        }
    }
    return std::move(idle.cells);
}

std::optional<Cell> DiamondGrid::landingCell(Point pixel) const {
    const auto suits = [this](Cell cell) { return canHold(cell) && !getCell(cell) && isHeldAt(cell); };

    Cell cell = pixelToGrid(pixel);
    if (isOdd(cell.y)) {
        cell.x = std::clamp(cell.x, 1, Config::GRID_COLS - 1);
    }
    if (getCell(cell)) {
        ++cell.y;
    }
    if (suits(cell)) {
        return cell;
    }

    // The board came down on the ball, or it slid past the bubble that it hit.
    std::optional<Cell> nearest;
    double shortest = std::numeric_limits<double>::infinity();
    for (int y = 0; y < Config::GRID_ROWS; ++y) {
        for (int x = 0; x < Config::GRID_COLS; ++x) {
            const double distance = (gridToPixel({x, y}) - pixel).length();
            if (distance < shortest && suits({x, y})) {
                nearest = {x, y};
                shortest = distance;
            }
        }
    }
    return nearest;
}

/// Whether a bubble there would touch the ceiling or another bubble.
bool DiamondGrid::isHeldAt(Cell cell) const {
    const auto places = around(cell);
    return cell.y <= std::max(ceilingRow(), 0) ||
           std::any_of(places.begin(), places.end(), [this](Cell place) { return getCell(place) != nullptr; });
}

} // namespace vuzido
