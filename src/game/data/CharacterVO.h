#pragma once

/// One playable character. Its texts come from `Properties::getCharacter`, its progress from `User::getCharacter`.

#include "game/data/WorldVO.h"

#include <string>
#include <vector>

namespace vuzido {

struct CharacterVO final {
    /// The position in `Config::CHARACTERS`.
    int id = 0;
    std::string name;
    std::string description;
    /// The name of the character's special bubble.
    std::string bubble;
    /// 1 to 5.
    int powerLevel = 1;
    /// The stars won, in the shape of `Config::WORLDS`.
    std::vector<WorldVO> worlds;

    int stars() const;
    /// The levels that have a star.
    int levelCompleted() const;
    /// The stars on one level; 0 when there is no such level.
    int starsOn(int world, int scene, int level) const;
};

} // namespace vuzido
