/// What each special bubble does to the board when it is set off.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "game/data/BubbleType.h"

namespace vuzido {

/// What the player brings to a landing.
struct Powers final {
    /// The character's, from 1 to 5.
    int level = 1;
    /// The colour that paint gives.
    char paintCode = BubbleType::HEART;
};

/// A special that took effect, for whoever shows and sounds it.
struct Activation final {
    char code = 0;
    Cell cell;
    /// The cells that music rang over or paint covered, the neighbours that lightning struck, the cell that froze.
    Cells area;
};

class Specials final {
public:
    /// For one landing, that of a ball of `shotCode`.
    Specials(DiamondGrid& grid, char shotCode, Powers powers) : _grid(grid), _shotCode(shotCode), _powers(powers) {}

    /// Returns the cells that the special destroys, perhaps with repeats. It empties none, but paint and freeze
    /// change codes.
    Cells setOff(Cell cell);

    /// In the order in which they happened.
    std::vector<Activation> activations;

private:
    Cells bomb(Cell cell);
    Cells music(Cell cell);
    Cells lightning(Cell cell);
    Cells rainbow(Cell cell);
    Cells timeStop(Cell cell);
    Cells flame(Cell cell);
    Cells paint(Cell cell);
    Cells freeze(Cell cell);

    Cells neighborsOfCode(Cell cell, char code) const;
    /// The occupied cells at these offsets.
    Cells reach(Cell cell, const Cells& offsets) const;

    DiamondGrid& _grid;
    char _shotCode;
    Powers _powers;
};

} // namespace vuzido
