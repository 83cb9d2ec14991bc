/// How a level ended, and what that is worth to the player. A default one is a loss.
#pragma once

#include "game/data/LevelVO.h"
#include "game/data/ResultVO.h"

namespace vuzido {

struct LevelOutcome final {
    /// Enters a win of the current level in the player's progress, and raises the character's power level if it is due.
    static LevelOutcome recordWin(const LevelVO& level, int score);

    /// Gives the player the gems of a win, and notes them in `gemsWon`.
    void payGems();
    /// What the server is told of a win.
    ResultVO result() const;

    bool win = false;
    int score = 0;
    int stars = 0;
    /// The character's stars on this level before this play.
    int prevLevelStars = 0;
    /// Without those for a new power level.
    int gemsWon = 0;
    bool changePowerLevel = false;
    /// The win finishes a scene for the first time, which earns the player and their referrer a prize.
    bool matchingPrize = false;
};

} // namespace vuzido
