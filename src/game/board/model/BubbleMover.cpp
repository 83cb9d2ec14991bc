#include "game/board/model/BubbleMover.h"

#include "game/shell/Application.h"
#include "game/shell/ST.h"

#include <algorithm>
#include <cmath>

namespace vuzido {

namespace {

/// Faster, and a single frame would carry the ball from wall to wall. Only a hand-made level asks for it.
constexpr double MAX_SPEED = 200;

} // namespace

void BubbleMover::launch(Point from, double angle) {
    _position = from;
    turnTo(angle);
    _historySize = 0;
}

int BubbleMover::step() {
    const double speed = std::min(Config::BALL_SPEED, MAX_SPEED);
    const double leftmost = Config::CELL_SIZE / 2;
    const double rightmost = Config::GRID_COLS * Config::CELL_SIZE - leftmost;
    Config::COLLIDER_STEP = std::ceil(speed / 4);

    _history.front() = _position;
    _historySize = 1;
    int rebounds = 0;
    Point offset;
    // Every sub-step is measured from the frame's start, also those after a rebound.
    for (double distance = 0; distance <= speed && _historySize < _history.size();) {
        distance += Config::COLLIDER_STEP;
        offset = _heading * distance;
        const Point reached = _position + offset;
        _history[_historySize++] = {std::clamp(reached.x, leftmost, rightmost), reached.y};

        // On a large screen the ball can begin a frame inside a wall; on its way out it must not count again.
        if ((reached.x < leftmost && offset.x < 0) || (reached.x > rightmost && offset.x > 0)) {
            offset.x = -offset.x;
            turnTo(std::atan2(offset.y, offset.x));
            ++rebounds;
        }
    }
    _position = _position + offset * ST::asw(1);
    return rebounds;
}

void BubbleMover::turnTo(double angle) {
    _heading = {std::cos(angle), std::sin(angle)};
}

void BubbleMover::back(const DiamondGrid& grid) {
    const auto isFree = [&](Point pixel) {
        const Cell cell = grid.pixelToGrid(pixel);
        const bool inWindow = cell.x >= 0 && cell.x < Config::GRID_COLS && cell.y >= 0 && cell.y < Config::GRID_ROWS;
        return inWindow && !grid.getCell(cell);
    };
    if (Application::IOS && isFree(_position)) {
        return;
    }
    for (std::size_t i = _historySize; i-- > 0;) {
        _position = _history[i];
        if (isFree(_position)) {
            return;
        }
    }
}

} // namespace vuzido
