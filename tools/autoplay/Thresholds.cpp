#include "Thresholds.h"

#include <algorithm>
#include <cmath>

namespace vuzido::autoplay {

namespace {

constexpr int ROUND_TO = 50;
/// Each star asks for at least this much more than the one before.
constexpr double LEAST_RISE = 1.2;

/// A star's threshold is `share` of the score that `rank` of the wins stay below.
struct Star {
    std::string LevelRecord::*threshold;
    double rank;
    double share;
};

/// The first is far below the poorest win: a win without a star would feel like a loss.
constexpr Star STARS[]{
    {&LevelRecord::threshold1, 0, 0.4}, {&LevelRecord::threshold2, 0.2, 0.9}, {&LevelRecord::threshold3, 0.7, 1}};

double scoreAt(const std::vector<int>& sorted, double rank) {
    const double place = rank * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return std::lerp(sorted[below], sorted[std::min(below + 1, sorted.size() - 1)], place - std::floor(place));
}

} // namespace

void setThresholds(LevelRecord& level, std::vector<int> scores) {
    std::sort(scores.begin(), scores.end());
    int previous = 0;
    for (const Star& star : STARS) {
        const double wanted = std::max(scoreAt(scores, star.rank) * star.share, previous * LEAST_RISE);
        previous = std::max(static_cast<int>(wanted / ROUND_TO) * ROUND_TO, previous + ROUND_TO);
        level.*star.threshold = std::to_string(previous);
    }
}

} // namespace vuzido::autoplay
