/// Moves a ball through the grid's pixels, a frame at a time, and turns it back at the walls. It allocates nothing.
#pragma once

#include "game/board/model/DiamondGrid.h"

#include <span>

namespace vuzido {

class BubbleMover final {
public:
    /// `angle` is in radians.
    void launch(Point from, double angle);
    /// Flies for one frame at `Config::BALL_SPEED`. Returns how often the ball rebounded.
    int step();
    /// After a hit: goes back along this frame's positions to the last one that lies in a free cell.
    void back(const DiamondGrid& grid);

    Point position() const { return _position; }
    /// Where the last frame began, then each of its sub-steps.
    std::span<const Point> history() const { return {_history.data(), _historySize}; }

private:
    /// A sub-step is at least a quarter of the speed, and the last one goes beyond the speed.
    static constexpr std::size_t MAX_SUB_STEPS = 5;

    void turnTo(double angle);

    Point _position;
    /// Of length 1.
    Point _heading{1, 0};
    std::array<Point, MAX_SUB_STEPS + 1> _history;
    std::size_t _historySize = 0;
};

} // namespace vuzido
