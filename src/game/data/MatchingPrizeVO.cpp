/*
 * Builds the claim for a finished scene and computes its two digests from the claim's numbers and
 * the current settings. Both digests depend on the exact order and spelling of their parts, so a
 * change here has to be matched by the server.
 */
#include "game/data/MatchingPrizeVO.h"

#include "game/data/Constantes.h"
#include "game/data/Rewards.h"
#include "game/data/Settings.h"
#include "platform/runtime/host/Host.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

/// The server works a missing value into the digest as this word.
std::string orNull(const std::string& text) {
    return text.empty() ? "null" : text;
}

} // namespace

// Bonus ids start at 1 for the first scene of world 0. World 1 starts at `MAX_LEVELS` + 1, so ids
// stay distinct while scene indices are below `MAX_LEVELS`.
MatchingPrizeVO MatchingPrizeVO::forScene(int world, int scene) {
    return {
        .memberPoints = Rewards::FINISH_SCENE_SP,
        .sponsorPoints = Rewards::FINISH_SCENE_SP,
        .bonusID = world * Constantes::MAX_LEVELS + scene + 1,
        .level = world,
        .subLevel = scene,
    };
}

std::string MatchingPrizeVO::Bonus() const {
    return host().device().md5(
        fmt::format("{}a{}a{}a{}a{}", Settings::current().gameId, level, subLevel, memberPoints, bonusID));
}

std::string MatchingPrizeVO::Z(const std::string& sessionCreated, const std::string& localSID) const {
    const Settings& settings = Settings::current();
    return host().device().md5(fmt::format("{}{}{}{}{}{}{}{}", orNull(sessionCreated), settings.gameId,
                                           orNull(localSID), level, bonusID, subLevel, memberPoints,
                                           settings.signingKey));
}

} // namespace vuzido
