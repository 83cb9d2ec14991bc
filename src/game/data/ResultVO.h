#pragma once

/// What a won level reports to the server with its save.

#include "game/data/MatchingPrizeVO.h"

#include <optional>
#include <string>

namespace vuzido {

struct ResultVO final {
    double score = 0;
    /// The stars above the character's previous best on the level.
    int stars = 0;
    /// The world's difficulty, 1 to 4.
    int difficulty = 0;
    std::optional<MatchingPrizeVO> matchingPrize;

    /// Logs the result, and returns the same text.
    std::string toString() const;
};

} // namespace vuzido
