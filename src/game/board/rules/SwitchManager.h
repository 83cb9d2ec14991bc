/// The frost that creeps out from a freeze special: each walk freezes a neighbour of its front, moves there, and waits.
#pragma once

#include "game/board/model/DiamondGrid.h"

#include <list>

namespace vuzido {

/// One frost walk.
struct SwitcherVO final {
    /// Its front. A bubble and not a cell, so that the walk comes down with the board.
    BubbleRef bubble;
    double delayMs = 0;
    int ticksLeft = 0;
    Binding timer;
};

class SwitchManager final : public Owner {
public:
    explicit SwitchManager(DiamondGrid& grid) : _grid(grid) {}

    /// Starts a walk from a frozen bubble. A stronger character's frost is quicker.
    void add(BubbleRef bubble, int powerLevel, int count = 100);
    void pause() { release(); }
    /// Every walk waits its full delay again.
    void resume();
    /// Ends all walks.
    void destroy();

private:
    void arm(SwitcherVO& walk);
    void onSwitch(SwitcherVO& walk);
    BubbleRef getNextBubble(const CoreBubble& front) const;

    DiamondGrid& _grid;
    std::list<SwitcherVO> _walks;
};

} // namespace vuzido
