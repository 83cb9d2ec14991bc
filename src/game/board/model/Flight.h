/// One ball's flight, from the launcher to the cell where it settles. The game steps it once a frame; the aim guide
/// and the autoplayer fly it through at once, to see where it would go.
///
///     Flight flight(grid, fixOnTop, launcher.muzzle(angle), angle);
///     if (const std::optional<Cell> cell = flight.finish()) { ... }
#pragma once

#include "game/board/model/BubbleCollider.h"
#include "game/board/model/BubbleMover.h"

namespace vuzido {

class Flight final {
public:
    enum class State {
        Flying,
        Landed,
        Lost ///< It left through the top, and hits nothing from then on.
    };

    /// `muzzle` is in board coordinates, as the launcher gives it.
    Flight(const DiamondGrid& grid, bool fixOnTop, Point muzzle, double angle);

    /// Flies for one frame.
    State step();
    /// Flies to the end. None for a ball that is lost.
    std::optional<Cell> finish();

    State state() const { return _state; }
    /// In the grid's pixels.
    Point position() const { return _mover.position(); }
    std::span<const Point> history() const { return _mover.history(); }
    int wallRebounds() const { return _wallRebounds; }
    /// Where it has landed.
    std::optional<Cell> cell() const { return _cell; }

    BubbleCollider collider;

private:
    const DiamondGrid& _grid;
    BubbleMover _mover;
    State _state = State::Flying;
    int _wallRebounds = 0;
    std::optional<Cell> _cell;
};

} // namespace vuzido
