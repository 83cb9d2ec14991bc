/*
 * Moves the ball a frame at a time, tests that frame's positions for a hit, and has the grid
 * choose the cell where it settles.
 */
#include "game/board/model/Flight.h"

namespace vuzido {

Flight::Flight(const DiamondGrid& grid, bool fixOnTop, Point muzzle, double angle)
    : collider(grid, fixOnTop), _grid(grid) {
    _mover.launch(muzzle + Point{0, Config::CELL_SIZE}, angle);
}

Flight::State Flight::step() {
    if (_state == State::Landed) {
        return _state;
    }
    _wallRebounds += _mover.step();
    // A lost ball still moves and counts rebounds.
    if (_state == State::Lost) {
        return _state;
    }
    if (collider.check(_mover.history())) {
        // Must precede landingCell, which starts from the position that this changes.
        _mover.back(_grid);
        _cell = _grid.landingCell(position());
        _state = _cell ? State::Landed : State::Lost;
    } else if (position().y <= 0 && !collider.fixOnTop) {
        _state = State::Lost;
    }
    return _state;
}

std::optional<Cell> Flight::finish() {
    while (_state == State::Flying) {
        step();
    }
    return _cell;
}

} // namespace vuzido
