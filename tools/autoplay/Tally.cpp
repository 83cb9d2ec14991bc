/*
 * Adds up finished games and formats the sums. Means and stars count only the wins, so line leaves
 * them out when there are none, which also avoids a division by 0.
 */
#include "Tally.h"

#include <fmt/core.h>

namespace vuzido::autoplay {

void Tally::add(const PlayedLevel& game, const LevelVO& level) {
    ++_played;
    _stuck += game.end == PlayedLevel::End::Stuck ? 1 : 0;
    if (game.won()) {
        ++_won;
        _shots += game.shots;
        _seconds += game.seconds;
        _score += game.score;
        ++_winsByStars.at(level.starsFor(game.score));
    }
}

std::string Tally::line() const {
    // Without a game the divisor is 1, giving 0%; 3 wins of 4 give 75%.
    std::string line = fmt::format("won {:3} of {:<3} {:3.0f}%", _won, _played, 100.0 * _won / std::max(_played, 1));
    if (_won > 0) {
        line +=
            fmt::format("  {:3.0f} shots  {:3.0f} s  score {:5.0f}  stars {}/{}/{}/{}", _shots / _won, _seconds / _won,
                        _score / _won, _winsByStars[0], _winsByStars[1], _winsByStars[2], _winsByStars[3]);
    }
    return _stuck > 0 ? line + fmt::format("  STUCK in {}", _stuck) : line;
}

} // namespace vuzido::autoplay
