/*
 * Scores a landing by its number of pops and its place in the combo.
 */
#include "game/board/rules/Scoring.h"

#include "game/data/Constantes.h"

#include <algorithm>

namespace vuzido {

namespace {

constexpr int WALL_BONUS = 100;
constexpr int MAX_MULTIPLIER = 4;

} // namespace

Scoring::Points Scoring::land(std::size_t destroyed, int wallRebounds) {
    if (destroyed == 0) {
        _combo = 0;
        return {};
    }
    ++_combo;
    const int count = static_cast<int>(destroyed);
    // The first two landings in a row count once, the third twice, the fifth and later four times:
    // 5 pops on the third give 4 * 2 = 8 times POP_BB_SCORE each.
    const int perPop = (count - 1) * Constantes::POP_BB_SCORE * std::clamp(_combo - 1, 1, MAX_MULTIPLIER);
    return {.perPop = perPop, .pops = perPop * count, .walls = wallRebounds * WALL_BONUS};
}

int Scoring::fall(std::size_t fallen) {
    const int count = static_cast<int>(fallen);
    // None or one gives 0; four give 3 * 4 = 12 times FLYING_BB_SCORE.
    return (count - 1) * Constantes::FLYING_BB_SCORE * count;
}

} // namespace vuzido
