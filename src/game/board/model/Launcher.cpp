/*
 * Keeps the aim and deals the bubbles. Aiming by a point or by steps ends in turnTo, which limits
 * the stored degrees, and getAngle gives them out in radians. newBall tops up the queue through
 * defineNextBubulle, makes its front bubble current, and only then tells the listeners, so they
 * find both already moved up.
 */
#include "game/board/model/Launcher.h"

#include "game/data/BubbleType.h"
#include "game/data/MathUtils.h"
#include "game/data/MemoryTracker.h"
#include "game/shell/ST.h"
#include "platform/runtime/Random.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr int CELLS_FROM_TOP = 14;
constexpr double MUZZLE_NUDGE = 3;

/// In the order of a level's rates.
constexpr std::array RATED_SPECIALS{BubbleType::SPECIAL_BOMB, BubbleType::SPECIAL_LIGHTNING,
                                    BubbleType::SPECIAL_RAINBOW, BubbleType::SPECIAL_TIME_STOP};

} // namespace

Launcher::Launcher() : position{Config::GRID_COLS * Config::CELL_SIZE / 2, CELLS_FROM_TOP * Config::CELL_SIZE} {
    MemoryTracker::track(*this, "Launcher");
}

void Launcher::reset() {
    _angle = Config::LAUNCHER_ANGLE_MIDDLE;
    next.clear();
}

// The height above the launcher is 0 or more, so atan2 gives 0 to 180 degrees; the minus sign
// makes that -180 to 0, with -90 straight up.
void Launcher::lookAt(Point target) {
    if (target.y <= position.y) {
        // Measured upwards, so that a point level with the launcher on its left does not count as +180 degrees.
        turnTo(-MathUtils::radianToDegree(std::atan2(position.y - target.y, target.x - position.x)));
    }
}

double Launcher::getAngle() const {
    return MathUtils::degreeToRadian(heldUpright ? Config::LAUNCHER_ANGLE_MIDDLE : _angle);
}

Point Launcher::muzzle(double angle) const {
    return position + Point{ST::ash(MUZZLE_NUDGE) * std::cos(angle), ST::asw(MUZZLE_NUDGE) * std::sin(angle)};
}

void Launcher::newBall(const DiamondGrid& grid) {
    // Filled to one more than BALLS_NEXT, because the front one is taken out below: with 2, the
    // queue grows to 3 and keeps 2.
    while (next.size() <= Config::BALLS_NEXT) {
        next.push_back(CoreBubble::create(defineNextBubulle(grid)));
    }
    current = next.front();
    next.erase(next.begin());
    dispatchEvent(SPAWN_BALL);
}

char Launcher::defineNextBubulle(const DiamondGrid& grid) const {
    if (specialRates.size() >= RATED_SPECIALS.size()) {
        for (std::size_t i = 0; i < RATED_SPECIALS.size(); ++i) {
            // A later special is drawn only when the earlier ones missed: with rates of 10 and 10,
            // the second comes up 9 times in 100.
            if (specialRates[i] > 0 && randomSource().chance(specialRates[i] / 100)) {
                return RATED_SPECIALS[i];
            }
        }
    }
    return grid.pickRegularColorOnWholeGrid();
}

void Launcher::turnTo(double degrees) {
    _angle = MathUtils::constraint(degrees, Config::LAUNCHER_ANGLE_MIDDLE - Config::LAUNCHER_ANGLE_LIMIT,
                                   Config::LAUNCHER_ANGLE_MIDDLE + Config::LAUNCHER_ANGLE_LIMIT);
}

} // namespace vuzido
