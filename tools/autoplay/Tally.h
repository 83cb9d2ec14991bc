/// Sums up games, of one level or of a whole world, as one line of the report.
#pragma once

#include "driver/AutoPlayer.h"
#include "game/data/LevelVO.h"

#include <array>

namespace vuzido::autoplay {

class Tally final {
public:
    void add(const PlayedLevel& game, const LevelVO& level);
    /// The shots, seconds and score are the means of the wins; the stars say how many wins earned none, one, two,
    /// three.
    std::string line() const;

    int won() const { return _won; }
    int stuck() const { return _stuck; }

private:
    int _played = 0;
    int _won = 0;
    int _stuck = 0;
    double _shots = 0;
    double _seconds = 0;
    double _score = 0;
    std::array<int, 4> _winsByStars{};
};

} // namespace vuzido::autoplay
