/// The levels of a document in the order in which a player meets them, and the playing of one.
#pragma once

#include "driver/AutoPlayer.h"
#include "driver/LevelDriver.h"
#include "game/data/LevelsDocument.h"

namespace vuzido::autoplay {

struct CourseLevel final {
    std::string world;
    /// "pirate 2-7": the scene and the level count from 1, as they do on the screen.
    std::string name;
    LevelChoice choice;
    LevelRecord* record = nullptr;
};

/// The tutorial, then the worlds as they unlock. The levels point into the document.
std::vector<CourseLevel> courseOf(LevelsDocument& document);

/// Plays a level in a game of its own, as a new guest. The seed decides the character, the deal and the player's slips.
PlayedLevel play(const CourseLevel& level, const std::string& documentText, Skill skill, int seed);

} // namespace vuzido::autoplay
