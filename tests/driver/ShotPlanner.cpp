/*
 * Chooses a shot by flying every surveyed aim once, then scoring each ball at hand along those
 * paths. A score is the drop in `boardBurden` after a simulated landing, averaged over the aims
 * that an unsteady hand might hit, less the prices of ball and rebounds. The best pair becomes one
 * or two touches, with the player's own error added to the aim. All chance comes from `_random` in
 * a fixed order, so an extra draw anywhere changes the shots that follow.
 */
#include "driver/ShotPlanner.h"

#include "driver/BoardBurden.h"
#include "game/board/Locator.h"
#include "game/data/MathUtils.h"
#include "game/player/User.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <limits>
#include <map>

namespace vuzido {

namespace {

constexpr double LEFTMOST = Config::LAUNCHER_ANGLE_MIDDLE - Config::LAUNCHER_ANGLE_LIMIT;
constexpr double RIGHTMOST = Config::LAUNCHER_ANGLE_MIDDLE + Config::LAUNCHER_ANGLE_LIMIT;
constexpr double SURVEY_STEP = 1;

// In the shots of `boardBurden`.
constexpr double SWAP_PRICE = 0.05;
// The special has to take away more than one whole shot beyond what the current ball would, or it
// is saved.
constexpr double SPECIAL_PRICE = 1;
constexpr double REBOUND_PRICE = 0.1;
// Worse than a landing that changes nothing, but better than many bad ones: a new lone bubble
// alone adds 0.12 + 1.5 to the burden.
constexpr double LOST_BALL = -0.6;

/// Even an exact player prefers the middle of a gap to its edge.
constexpr double LEAST_SPREAD = 0.4;

/// What an aim is worth to a hand that strays by `spread` degrees.
double expectedWorth(const std::vector<double>& worth, int aim, double spread) {
    // Covers two standard deviations to either side with bell-shaped weights. A spread of 1.2
    // reaches 3 aims each way; at 0.4 it is one, with a weight of about 0.04 against 1 for the
    // centre. The spread must be above zero, as it divides.
    const int reach = static_cast<int>(std::ceil(2 * spread / SURVEY_STEP));
    double sum = 0;
    double weights = 0;
    for (int offset = -reach; offset <= reach; ++offset) {
        const double weight = std::exp(-std::pow(offset * SURVEY_STEP / spread, 2) / 2);
        // Straying past either end counts as the outermost aim, just as `touchFor` clamps the
        // angle.
        sum += weight * worth[std::clamp(aim + offset, 0, static_cast<int>(worth.size()) - 1)];
        weights += weight;
    }
    return sum / weights;
}

/// A point on the line of the aim where the touch reaches the board, and not the shop bird as it flies by.
Point touchFor(const RegularMode& mode, double degrees) {
    const Point pivot = Locator::LAUNCHER->localToGlobal({});
    const Point usual = mode.touchPointFor(MathUtils::degreeToRadian(std::clamp(degrees, LEFTMOST, RIGHTMOST)));
    // Scaling the vector from the pivot keeps the angle and changes only the distance. The usual
    // point is tried first, and is also the answer when no stretch reaches the handler.
    for (const double stretch : {1.0, 1.4, 2.0, 0.7, 0.4, 0.2}) {
        const Point point = pivot + (usual - pivot) * stretch;
        if (Stage::getInstance().hitTest(point) == Locator::HANDLER) {
            return point;
        }
    }
    return usual;
}

} // namespace

std::vector<Point> ShotPlanner::plan(const RegularMode& mode) {
    if (_skill.blind) {
        return {touchFor(mode, _random.between(LEFTMOST, RIGHTMOST))};
    }

    const std::vector<Path> paths = survey(mode);
    // Drawn once for the whole shot, so bank shots are either all considered or all passed over.
    const bool seesBankShots = !_random.chance(_skill.oversight);
    double highest = std::numeric_limits<double>::lowest();
    Path bestPath;
    Ball bestBall;
    for (const Ball& ball : ballsAtHand()) {
        const std::vector<double> worth = worthOf(paths, mode.grid(), ball.code);
        for (int aim = 0; aim < std::ssize(paths); ++aim) {
            const Path& path = paths[aim];
            const double value = expectedWorth(worth, aim, std::max(errorOf(path), LEAST_SPREAD)) - ball.price -
                                 path.rebounds * REBOUND_PRICE;
            // On a tie the earlier candidate stays, which favours the current ball over a swap.
            // Starting from the lowest double lets a shot be chosen even when all of them do harm.
            if (value > highest && (path.rebounds == 0 || seesBankShots)) {
                highest = value;
                bestPath = path;
                bestBall = ball;
            }
        }
    }

    // The error grows with the rebounds: with an `aimError` of 1.2, one rebound makes it 2.4
    // degrees per unit of slip.
    const Point aim = touchFor(mode, bestPath.degrees + errorOf(bestPath) * slip());
    return bestBall.seat ? std::vector{*bestBall.seat, aim} : std::vector{aim};
}

std::vector<ShotPlanner::Path> ShotPlanner::survey(const RegularMode& mode) {
    std::vector<Path> paths;
    for (double degrees = LEFTMOST; degrees <= RIGHTMOST; degrees += SURVEY_STEP) {
        Flight flight = mode.flightAt(MathUtils::degreeToRadian(degrees));
        flight.finish();
        paths.push_back({degrees, flight.cell(), flight.wallRebounds()});
    }
    return paths;
}

std::vector<ShotPlanner::Ball> ShotPlanner::ballsAtHand() {
    const QJXLauncher& launcher = *Locator::LAUNCHER;
    std::vector<Ball> balls{{launcher.current().code()}};
    if (_random.chance(_skill.oversight)) {
        return balls;
    }
    // Swapping for a ball of the same code would cost a touch and gain nothing.
    if (launcher.next().code() != launcher.current().code()) {
        balls.push_back({launcher.next().code(), launcher.globalSwapBubblePosition(), SWAP_PRICE});
    }
    if (const QJXBubble* special = launcher.specialBubble()) {
        balls.push_back({special->code(), launcher.globalSpecialBubblePosition(), SPECIAL_PRICE});
    }
    return balls;
}

/// The burden that a ball of this code takes off the board along each path.
std::vector<double> ShotPlanner::worthOf(const std::vector<Path>& paths, const DiamondGrid& grid, char code) {
    const Powers powers{User::getCurrentCharacter().powerLevel, Config::NEXT_REGULAR_BUBBLE};
    const double before = boardBurden(grid);
    // Many aims end in the same cell, so each landing is simulated once. The misjudgment is drawn
    // once with it, so these aims agree on the cell's worth.
    std::map<std::pair<int, int>, double> byCell;
    const auto worthAt = [&](Cell cell) {
        const auto [known, isNew] = byCell.try_emplace({cell.x, cell.y});
        if (isNew) {
            DiamondGrid trial(grid);
            DestroyerManager::land(trial, CoreBubble::create(code), cell, powers);
            known->second = before - boardBurden(trial) + _skill.misjudgment * slip();
        }
        return known->second;
    };

    std::vector<double> worth;
    for (const Path& path : paths) {
        worth.push_back(path.cell ? worthAt(*path.cell) : LOST_BALL);
    }
    return worth;
}

double ShotPlanner::slip() {
    // Each draw, if uniform, has a variance of 1/3, so three add up to 1. The sum never strays
    // beyond 3 either way.
    return _random.between(-1, 1) + _random.between(-1, 1) + _random.between(-1, 1);
}

} // namespace vuzido
