/*
 * Works out what a win is worth and applies it to the player. recordWin() compares the level with
 * the progress so far, then registers the win and raises the power level. payGems() and result()
 * rely on the `prevLevelStars` and `matchingPrize` it noted, so it has to come first.
 */
#include "game/screens/level/LevelOutcome.h"

#include "game/data/Constantes.h"
#include "game/data/ConstantesWorlds.h"
#include "game/data/Debug.h"
#include "game/data/Rewards.h"
#include "game/player/User.h"
#include "game/shell/Application.h"

namespace vuzido {

namespace {

constexpr int GEMS_PER_STAR = Rewards::END_LEVEL_GEMS / Constantes::MAX_STARS;

/// Asked before the win is recorded.
bool earnsMatchingPrize() {
    const int world = User::currentWorld();
    const int scene = User::currentScene();
    const int level = User::currentLevel();
    // The level is the last of its scene if no level follows it, and hasWon() limits the prize to
    // the first win.
    const bool isLastOfScene = !findLevel(User::getCurrentCharacter().worlds, world, scene, level + 1);
    const bool finishesScene = !User::tutorialZone() && isLastOfScene && !User::hasWon(world, scene, level);
    return Application::MOBILE_MODE && User::loggedIn() && (finishesScene || Debug::TEST_MATCHING_PRIZE);
}

bool raisePowerLevel(CharacterVO& character) {
    const int earned = User::setPowerLevel(character.stars());
    // Without the test flag, the level changes only upwards.
    if (earned <= character.powerLevel && !Debug::TEST_UPGRADE_BUBBLE) {
        return false;
    }
    character.powerLevel = earned;
    // Paid directly, so these gems are missing from `gemsWon`.
    User::userVo().addGems(Rewards::UPGRADE_BUBBLE_GEMS);
    return true;
}

} // namespace

LevelOutcome LevelOutcome::recordWin(const LevelVO& level, int score) {
    CharacterVO& character = User::getCurrentCharacter();
    LevelOutcome outcome{
        .win = true, .score = score, .stars = level.starsFor(score), .matchingPrize = earnsMatchingPrize()};
    if (!User::tutorialZone()) {
        // Must be read before registerProgression() enters the new stars. In the tutorial it stays
        // 0.
        outcome.prevLevelStars = character.starsOn(User::currentWorld(), User::currentScene(), User::currentLevel());
        User::registerProgression(outcome.stars, score);
    }
    outcome.changePowerLevel = raisePowerLevel(character);
    return outcome;
}

void LevelOutcome::payGems() {
    if (!User::tutorialZone()) {
        // An improvement pays for all the stars reached: going from 1 star to 2 pays for 2, and
        // another 2 pays nothing.
        gemsWon = stars > prevLevelStars ? stars * GEMS_PER_STAR : 0;
    } else if (!User::alreadyWonGems(User::currentLevel())) {
        gemsWon = Rewards::END_LEVEL_GEMS;
        User::tutorialsLevelGems(User::currentLevel());
    }
    User::userVo().addGems(gemsWon);
}

ResultVO LevelOutcome::result() const {
    ResultVO result{.score = static_cast<double>(score),
                    .stars = std::max(stars - prevLevelStars, 0),
                    .difficulty = ConstantesWorlds::DIFFICULTY_LEVELS.at(User::currentWorld())};
    if (matchingPrize) {
        result.matchingPrize = MatchingPrizeVO::forScene(User::currentWorld(), User::currentScene());
    }
    return result;
}

} // namespace vuzido
