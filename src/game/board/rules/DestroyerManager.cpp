/*
 * Works out a landing in two stages. manage attaches the ball and lists the doomed cells while
 * their bubbles are still in place, since the specials read the codes around them. cleanGrid then
 * takes the bubbles off and collects them. land runs both, so after manage alone the grid still
 * holds what was destroyed.
 */
#include "game/board/rules/DestroyerManager.h"

#include "game/data/Tools.h"

namespace vuzido::DestroyerManager {

namespace {

using namespace BubbleType;

constexpr std::size_t SMALLEST_MATCH = 3;

/// The frozen or burned patch that a cell belongs to; nothing for any other cell.
Cells fragileGroup(const DiamondGrid& grid, Cell cell) {
    const char code = grid.codeAt(cell);
    return code == FROZEN || code == BURNED ? grid.getAllNeighbors(cell) : Cells{};
}

// A group of fewer than three is spared, but specials next to the ball are taken even then.
Cells touchedByColor(const DiamondGrid& grid, Cell cell) {
    Cells taken = grid.getAllNeighbors(cell);
    if (taken.size() < SMALLEST_MATCH) {
        taken.clear();
    }
    for (const Cell neighbor : grid.getNeighbors(cell)) {
        if (isSpecial(grid.codeAt(neighbor))) {
            taken.push_back(neighbor);
            taken += fragileGroup(grid, neighbor);
        }
    }
    return taken;
}

/// Sets off every special among the destroyed cells, and among those that they add, once each.
void runChain(const DiamondGrid& grid, Specials& specials, Cells& destroyed, Cells fired) {
    // Goes by index and copies the cell, because the list grows inside the loop and may move its
    // storage. The fired list ends the chain: two bombs side by side name each other, and without
    // it they would go on for ever.
    for (std::size_t i = 0; i < destroyed.size(); ++i) {
        const Cell cell = destroyed[i];
        if (isSpecial(grid.codeAt(cell)) && std::find(fired.begin(), fired.end(), cell) == fired.end()) {
            fired.push_back(cell);
            destroyed += specials.setOff(cell);
        }
    }
}

void addFragileBubbles(const DiamondGrid& grid, Cells& destroyed) {
    // Walks a copy, as the patches are appended to the list itself.
    for (const Cell cell : Cells(destroyed)) {
        for (const Cell neighbor : grid.around(cell)) {
            destroyed += fragileGroup(grid, neighbor);
        }
    }
    Tools::clearDuplicatePoints(destroyed);
}

void take(DiamondGrid& grid, const Cells& cells, std::vector<Clearing::Taken>& taken) {
    for (const Cell cell : cells) {
        // Noted before the removal, after which the grid no longer has the bubble to give.
        taken.push_back({cell, grid.getCell(cell)});
    }
    grid.removeBubbles(cells);
}

} // namespace

Landing land(DiamondGrid& grid, BubbleRef ball, Cell cell, Powers powers) {
    Landing landing = manage(grid, std::move(ball), cell, powers);
    grid.fixSupports();
    landing.clearing = cleanGrid(grid, landing.destroyed);
    return landing;
}

Landing manage(DiamondGrid& grid, BubbleRef ball, Cell cell, Powers powers) {
    const char code = ball->color;
    grid.attachBubble(std::move(ball), cell);

    Specials specials(grid, code, powers);
    Cells destroyed = isRegular(code) ? touchedByColor(grid, cell) : specials.setOff(cell);
    runChain(grid, specials, destroyed, {cell});
    Tools::clearDuplicatePoints(destroyed);
    if (!isRegular(code)) {
        addFragileBubbles(grid, destroyed);
    }
    // A freeze that found a bomb keeps its own code, so it fails this test and goes with the
    // blast.
    if (code == SPECIAL_FREEZE && grid.codeAt(cell) == FROZEN) {
        // The fire that it puts out must not shatter the frost that it has just begun.
        std::erase(destroyed, cell);
    }
    return {.destroyed = std::move(destroyed), .activations = std::move(specials.activations)};
}

Clearing cleanGrid(DiamondGrid& grid, const Cells& destroyed) {
    Clearing clearing;
    take(grid, destroyed, clearing.popped);
    // Looked up only after the first removal, because bubbles fall once what held them has left
    // the grid.
    take(grid, grid.getFlyingBubbles(), clearing.fallen);
    take(grid, grid.clearSticky(), clearing.popped);
    return clearing;
}

} // namespace vuzido::DestroyerManager
