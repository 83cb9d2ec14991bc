/// The launcher without its picture: the aim, the bubble that is ready and the queue behind it.
/// Its place is in board coordinates, in which the grid is drawn one cell higher than its own pixels say.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "platform/runtime/EventDispatcher.h"

namespace vuzido {

class Launcher final : public EventDispatcher {
public:
    /// A new bubble is ready.
    static constexpr std::string_view SPAWN_BALL = "spawnBall";

    /// The cell size must be known.
    Launcher();

    /// Aims straight up and empties the queue.
    void reset();

    /// A point below the launcher leaves the aim as it is.
    void lookAt(Point target);
    void left() { turnTo(_angle - Config::LAUNCHER_ANGLE_MOVE_STEP); }
    void right() { turnTo(_angle + Config::LAUNCHER_ANGLE_MOVE_STEP); }
    /// In radians; straight up is -pi/2.
    double getAngle() const;

    /// Where a shot at this angle starts: at the barrel's pivot, nudged along the aim.
    Point muzzle(double angle) const;

    /// Moves the queue up by one, and fills it from behind.
    void newBall(const DiamondGrid& grid);
    /// A special by the level's rates, or else a colour that is still on the board.
    char defineNextBubulle(const DiamondGrid& grid) const;

    const Point position;
    BubbleRef current;
    std::vector<BubbleRef> next;
    /// The level's percent chances of a bomb, a lightning, a rainbow and a time stop.
    std::vector<double> specialRates;
    /// While set, the launcher points straight up whatever its aim.
    bool heldUpright = false;

private:
    void turnTo(double degrees);

    double _angle = Config::LAUNCHER_ANGLE_MIDDLE;
};

} // namespace vuzido
