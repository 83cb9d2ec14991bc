/// The automatic player's brain: it looks at the running level and says where to touch next. It tries every aim on a
/// copy of the board and looks no further than that one shot. It changes nothing in the game, so it serves any driver.
///
///     ShotPlanner planner(Skill::expert(), seed);
///     for (const Point touch : planner.plan(mode)) {
///         game.tap(touch);
///     }
#pragma once

#include "driver/Skill.h"
#include "game/play/RegularMode.h"
#include "platform/runtime/Random.h"

namespace vuzido {

class ShotPlanner final {
public:
    /// The seed decides its slips.
    ShotPlanner(Skill skill, std::uint64_t seed) : _skill(skill), _random(seed) {}

    /// The touches of one shot, in screen coordinates: perhaps the swap or the character's special, and then the aim.
    /// A ball must be ready.
    std::vector<Point> plan(const RegularMode& mode);

private:
    /// One aim, and where it leads.
    struct Path {
        double degrees = 0;
        std::optional<Cell> cell;
        int rebounds = 0;
    };

    /// A bubble that can be shot, and the touch that loads it.
    struct Ball {
        char code = 0;
        std::optional<Point> seat;
        double price = 0;
    };

    static std::vector<Path> survey(const RegularMode& mode);
    std::vector<Ball> ballsAtHand();
    std::vector<double> worthOf(const std::vector<Path>& paths, const DiamondGrid& grid, char code);
    double errorOf(const Path& path) const { return _skill.aimError * (1 + path.rebounds); }
    /// Roughly normal, with a standard deviation of 1.
    double slip();

    Skill _skill;
    Random _random;
};

} // namespace vuzido
