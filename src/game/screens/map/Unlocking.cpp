/*
 * Works out access anew from wins and stars at each call and stores nothing.
 */
#include "game/screens/map/Unlocking.h"

#include "game/data/Config.h"
#include "game/data/Debug.h"
#include "game/player/User.h"

namespace vuzido::Unlocking {

bool isSceneOpen(int world, int scene) {
    if (scene == 0 || Debug::UNLOCK_ALL_LEVELS || User::hasWon(world, scene, 0)) {
        return true;
    }
    const auto& previous = User::getCurrentCharacter().worlds.at(world).scenes.at(scene - 1);
    // The scene before must itself be open, back to scene 0 or one already won.
    return previous.allLevelsFinished() && isSceneOpen(world, scene - 1);
}

std::vector<LevelAccess> levelsOf(int world, int scene) {
    std::vector<LevelAccess> levels;
    bool locked = false;
    for (int level = 0; findLevel(Config::WORLDS, world, scene, level); ++level) {
        levels.push_back({locked, locked ? 0 : User::getCurrentCharacter().starsOn(world, scene, level)});
        // Changed after the push, so wins on levels 0 and 1 leave 0 to 2 open.
        locked = locked || !(Debug::UNLOCK_ALL_LEVELS || User::hasWon(world, scene, level));
    }
    return levels;
}

} // namespace vuzido::Unlocking
