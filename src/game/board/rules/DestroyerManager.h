/// The rules of a landing: what a ball destroys, and what falls after that. They act on the grid alone and return
/// what happened, so they serve the game and a look ahead on a copy of the grid alike.
///
///     DiamondGrid trial(grid);
///     const Landing landing = DestroyerManager::land(trial, CoreBubble::create(code), cell, powers);
#pragma once

#include "game/board/rules/Specials.h"

namespace vuzido {

/// The bubbles that left the board, each with the cell that it had.
struct Clearing final {
    struct Taken final {
        Cell cell;
        BubbleRef bubble;
    };

    /// The destroyed bubbles in the order in which they burst, then the anchors that were left holding nothing.
    std::vector<Taken> popped;
    std::vector<Taken> fallen;
};

struct Landing final {
    /// Each cell once, in the order in which they were found.
    Cells destroyed;
    std::vector<Activation> activations;
    Clearing clearing;
};

namespace DestroyerManager {

/// A whole landing: `manage`, then the board is cleared of what was destroyed.
Landing land(DiamondGrid& grid, BubbleRef ball, Cell cell, Powers powers);

/// Attaches the ball to a free cell and works out what it destroys: its match, the specials that it touches, and all
/// that those set off in turn. No cell is emptied.
Landing manage(DiamondGrid& grid, BubbleRef ball, Cell cell, Powers powers);

/// Takes the destroyed cells off the board, then what hung from them, then the anchors that hold nothing.
Clearing cleanGrid(DiamondGrid& grid, const Cells& destroyed);

} // namespace DestroyerManager
} // namespace vuzido
