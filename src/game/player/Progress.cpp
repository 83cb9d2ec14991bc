/*
 * Holds each character's stars in a tree shaped like `Config::WORLDS`, and answers from it which
 * worlds are open and how many stars there are. `recordWin` updates the tree and `wonLevels`
 * together during play. Whoever fills in stars directly has to call `deriveFromStars` afterwards,
 * or the power levels and `wonLevels` stay behind.
 */
#include "game/player/Progress.h"

#include "game/data/Constantes.h"
#include "game/data/Properties.h"
#include "platform/logger/Log.h"

#include <algorithm>

namespace vuzido {
namespace {

/// The game's worlds with nothing in them but positions, ready to hold stars.
std::vector<WorldVO> treeWithoutStars() {
    std::vector<WorldVO> tree;
    for (const WorldVO& world : Config::WORLDS) {
        // The size is taken before the push, so it is the position of the new world: 0 for the
        // first.
        tree.push_back({.id = static_cast<int>(tree.size()), .name = world.name});
        std::vector<SceneVO>& scenes = tree.back().scenes;
        for (const SceneVO& scene : world.scenes) {
            scenes.push_back({.id = static_cast<int>(scenes.size())});
            for (int level = 0; level < std::ssize(scene.levels); ++level)
                scenes.back().levels.push_back({.id = level});
        }
    }
    return tree;
}

} // namespace

Progress::Progress() {
    const std::vector<WorldVO> tree = treeWithoutStars();
    for (int id = 0; id < std::ssize(characters); ++id) {
        if (const CharacterVO* described = Properties::getInstance().getCharacter(id))
            characters[id] = *described;
        // The id and the worlds are set after the description is copied, which would overwrite
        // them.
        characters[id].id = id;
        characters[id].worlds = tree;
    }
}

// Counts the marks reached, so the marks must ascend. One star short of `LVL_2_STARS` gives level
// 1, exactly that many gives 2, and from `LVL_5_STARS` on it stays at 5.
int Progress::powerLevelFor(int stars) {
    using namespace Constantes;
    static constexpr int MARKS[] = {LVL_2_STARS, LVL_3_STARS, LVL_4_STARS, LVL_5_STARS};
    return 1 + static_cast<int>(std::upper_bound(std::begin(MARKS), std::end(MARKS), stars) - std::begin(MARKS));
}

// The level counts as won for all characters, but the stars go to this one alone: after a 3, a win
// with 2 leaves 3. The power level is not touched. An unknown character id throws.
void Progress::recordWin(int character, int world, int scene, int level, int stars) {
    if (!hasWon(world, scene, level)) {
        log("UNLOCK NEW LEVEL");
        wonLevels.push_back(levelKey(world, scene, level));
    }
    if (LevelVO* won = findLevel(characters.at(character).worlds, world, scene, level))
        won->stars = std::max(won->stars, stars);
}

bool Progress::hasWon(int world, int scene, int level) const {
    return std::find(wonLevels.begin(), wonLevels.end(), levelKey(world, scene, level)) != wonLevels.end();
}

// One character must reach the mark alone: with a mark of 50, two characters with 30 each do not
// open the world. Failing that, stars on the world's first level keep it open for the character
// who won them.
bool Progress::isWorldOpen(int world, int character) const {
    if (world < 0 || world >= std::ssize(Constantes::STARS_TO_UNLOCK))
        return false;
    const auto hasEnough = [&](const CharacterVO& any) { return any.stars() >= Constantes::STARS_TO_UNLOCK[world]; };
    return std::any_of(characters.begin(), characters.end(), hasEnough) ||
           characters.at(character).starsOn(world, 0, 0) > 0;
}

int Progress::totalStars() const {
    int total = 0;
    for (const CharacterVO& character : characters)
        total += character.stars();
    return total;
}

// Clearing first lets this run repeatedly without piling up keys. A level with stars from two
// characters is listed twice, which `hasWon` does not mind, but the length of the list is no count
// of levels.
void Progress::deriveFromStars() {
    wonLevels.clear();
    for (CharacterVO& character : characters) {
        character.powerLevel = powerLevelFor(character.stars());
        for (const WorldVO& world : character.worlds) {
            for (const SceneVO& scene : world.scenes) {
                for (const LevelVO& level : scene.levels) {
                    if (level.stars > 0)
                        wonLevels.push_back(levelKey(world.id, scene.id, level.id));
                }
            }
        }
    }
}

} // namespace vuzido
