#pragma once

/// The claim of a matching prize, which rewards the player and the friend who referred them.
/// It goes to the server with a save, signed by two digests that the server works out again.

#include <string>

namespace vuzido {

struct MatchingPrizeVO final {
    int memberPoints = 0;
    int sponsorPoints = 0;
    int bonusID = 0;
    /// The world index.
    int level = 0;
    /// The scene index.
    int subLevel = 0;

    /// The claim for finishing a scene.
    static MatchingPrizeVO forScene(int world, int scene);

    int Bid() const { return bonusID; }
    std::string Bonus() const;
    /// Binds the claim to one session, and is signed with the key of the settings.
    std::string Z(const std::string& sessionCreated, const std::string& localSID) const;
};

} // namespace vuzido
