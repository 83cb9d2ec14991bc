/*
 * Sums a character's progress over its worlds and looks up single levels.
 */
#include "game/data/CharacterVO.h"

namespace vuzido {

int CharacterVO::stars() const {
    int total = 0;
    for (const WorldVO& world : worlds)
        total += world.totalStarsWon();
    return total;
}

int CharacterVO::levelCompleted() const {
    int total = 0;
    for (const WorldVO& world : worlds)
        total += world.levelsDone();
    return total;
}

int CharacterVO::starsOn(int world, int scene, int level) const {
    // Null when no level matches, so it is tested before its stars are read.
    const LevelVO* found = findLevel(worlds, world, scene, level);
    return found ? found->stars : 0;
}

} // namespace vuzido
