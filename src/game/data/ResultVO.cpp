/*
 * Describes a result as text, with a second line only when there is a matching prize.
 */
#include "game/data/ResultVO.h"

#include "platform/logger/Log.h"

namespace vuzido {

std::string ResultVO::toString() const {
    std::string text = fmt::format("RESULTVO : score : {}, stars : {}, difficulty : {}", score, stars, difficulty);
    if (matchingPrize)
        text +=
            fmt::format("\nWIN MATCHING PRIZE => level {}, scene {}", matchingPrize->level, matchingPrize->subLevel);
    // Passed as an argument, so that the text is not itself read as a format.
    log("{}", text);
    return text;
}

} // namespace vuzido
