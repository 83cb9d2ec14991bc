#pragma once

/// How far the player is through the tutorial: its zone of levels, its coach marks and its gems.

#include <vector>

namespace vuzido {

struct TutorialProgress final {
    /// Whether the tutorial levels are still to be played.
    bool zone = true;
    /// The coach marks seen, in that order.
    std::vector<int> steps;
    /// By tutorial level: whether its gems were given.
    std::vector<bool> gems;

    /// With `skipSteps`, every coach mark but the world map's counts as seen.
    void leaveZone(bool skipSteps);

    void markSeen(int step);
    bool wasSeen(int step) const;

    /// Both mean nothing outside the zone.
    void markGemsGiven(int level);
    bool gemsGiven(int level) const;
};

} // namespace vuzido
