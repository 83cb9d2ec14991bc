/// How a level's board descends. The mode steps one faller on every frame of play.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "game/data/MemoryTracker.h"
#include "platform/runtime/EventDispatcher.h"

namespace vuzido {

class GridFaller : public EventDispatcher {
public:
    /// Sent for every descent that was due, also one that the grid's lock held back.
    static constexpr std::string_view GRID_DOWN = "gridDown";
    static constexpr std::string_view GRID_UP = "gridUp";

    explicit GridFaller(DiamondGrid& board) : grid(board) { MemoryTracker::track(*this, "GridFaller"); }

    /// `sliding` says that the sprites have not yet caught up with the last descent.
    virtual void step(bool sliding) = 0;
    /// After every shot that has landed or was lost, for a faller that goes by shots and not by time.
    virtual void afterShoot() {}

protected:
    void down(bool force = false) {
        grid.lineDown(force);
        dispatchEvent(GRID_DOWN);
    }

    void up() {
        grid.lineUp();
        dispatchEvent(GRID_UP);
    }

    DiamondGrid& grid;
};

/// The faller of a board that stays put.
class QXJFaller final : public GridFaller {
public:
    using GridFaller::GridFaller;

    void step(bool) override {}
};

} // namespace vuzido
