#pragma once

/// What the player has achieved, and the rules that follow from it. A new one is the progress of a new player,
/// in the shape of `Config::WORLDS`.

#include "game/data/CharacterVO.h"
#include "game/data/Config.h"
#include "game/player/TutorialProgress.h"

#include <array>
#include <string>
#include <vector>

namespace vuzido {

struct Progress final {
    Progress();

    /// By character id.
    std::array<CharacterVO, Config::CHARACTERS.size()> characters;
    /// The `levelKey` of every level that any character has won.
    std::vector<std::string> wonLevels;
    TutorialProgress tutorial;

    static int powerLevelFor(int stars);

    /// Fewer stars never replace more.
    void recordWin(int character, int world, int scene, int level, int stars);
    bool hasWon(int world, int scene, int level) const;
    bool isWorldOpen(int world, int character) const;
    /// Of all characters together.
    int totalStars() const;

    /// Works the power levels and `wonLevels` out again from the stars, as a load must.
    void deriveFromStars();
};

} // namespace vuzido
