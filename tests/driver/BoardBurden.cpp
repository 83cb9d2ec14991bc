#include "driver/BoardBurden.h"

#include "game/data/BubbleType.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace vuzido {

namespace {

using namespace BubbleType;

constexpr double BUBBLE = 0.12;
/// A lone bubble takes two shots, and any larger group one.
constexpr double LONER = 1.5;
constexpr double GROUP = 0.8;
/// On top of that, for a group that no ball can touch.
constexpr double BURIED = 0.35;
constexpr double OBSTACLE = 1;
constexpr double COUNTDOWN = 12;
/// For what surrounds a countdown, which has to go first.
constexpr double BY_COUNTDOWN = 1.2;
constexpr double COUNTDOWN_REACH = 4;

/// For each bubble, by its row. The row after the last is the loss.
constexpr std::array<double, DiamondGrid::LAST_SAFE_ROW + 1> DEPTH{0,    0.01, 0.02, 0.03, 0.04, 0.06, 0.08,
                                                                   0.12, 0.18, 0.3,  0.55, 1.2,  3};
constexpr double LOSS = 60;

using CellSet = std::bitset<Config::GRID_ROWS * Config::GRID_COLS>;

std::size_t indexOf(Cell cell) {
    return cell.y * Config::GRID_COLS + cell.x;
}

/// Marks the free cells that are connected to this one, and the bubbles that border them.
void markExposed(const DiamondGrid& grid, Cell cell, CellSet& exposed) {
    if (!grid.canHold(cell) || cell.y < grid.ceilingRow() || exposed.test(indexOf(cell))) {
        return;
    }
    exposed.set(indexOf(cell));
    if (!grid.getCell(cell)) {
        for (const Cell next : grid.around(cell)) {
            markExposed(grid, next, exposed);
        }
    }
}

double groupsBurden(const DiamondGrid& grid, const Cells& bubbles) {
    CellSet exposed;
    markExposed(grid, {Config::GRID_COLS / 2, Config::GRID_ROWS - 1}, exposed);

    double burden = 0;
    CellSet counted;
    for (const Cell cell : bubbles) {
        if (!isRegular(grid.codeAt(cell)) || counted.test(indexOf(cell))) {
            continue;
        }
        const Cells group = grid.getAllNeighbors(cell);
        bool buried = true;
        for (const Cell member : group) {
            counted.set(indexOf(member));
            buried = buried && !exposed.test(indexOf(member));
        }
        burden += (group.size() == 1 ? LONER : GROUP) + (buried ? BURIED : 0);
    }
    return burden;
}

double countdownBurden(const DiamondGrid& grid, const Cells& bubbles, Cell countdown) {
    double burden = COUNTDOWN;
    for (const Cell cell : bubbles) {
        const double cellsAway = (grid.gridToPixel(cell) - grid.gridToPixel(countdown)).length() / Config::CELL_SIZE;
        burden += BY_COUNTDOWN * std::max(1 - cellsAway / COUNTDOWN_REACH, 0.0);
    }
    return burden;
}

} // namespace

double boardBurden(const DiamondGrid& grid) {
    const Cells bubbles = grid.cellsWhere([](const CoreBubble&) { return true; });
    double burden = groupsBurden(grid, bubbles);
    for (const Cell cell : bubbles) {
        const char code = grid.codeAt(cell);
        burden += BUBBLE + (cell.y < std::ssize(DEPTH) ? DEPTH.at(cell.y) : LOSS);
        if (code == OBSTACLE_COUNTDOWN) {
            burden += countdownBurden(grid, bubbles, cell);
        } else if (isObstacle(code) || code == SPECIAL_LAVA) {
            burden += OBSTACLE;
        }
    }
    return burden;
}

} // namespace vuzido
