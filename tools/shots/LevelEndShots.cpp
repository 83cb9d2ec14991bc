/*
 * Describes shots of the popups that cover a level, such as pause, result and upgrade. One helper
 * opens the same level each time, sets score, stars, power and prize entries to fixed values, and
 * only then opens the popup, so that it has them to show. A second helper turns such a shot into a
 * guest's.
 */
#include "Shot.h"

#include "driver/LevelDriver.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/play/hud/HUD.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"

namespace vuzido {

namespace {

/// A popup over a level of that character, in a play that has these stars.
Shot overLevel(std::string name, const char* popup, int character = 0, ResultParams result = {}, int stars = 0) {
    // The name is used as it is, without a prefix. The lambda copies the popup pointer, not its
    // text, so pass a constant from Pops.
    return {std::move(name), [=](GameDriver& game) {
                LevelDriver(game).open({.level = 2, .character = character});
                HUD::getInstance().updateScore(12'480);
                HUD::getInstance().setStars(stars);
                // Follows open(), which receives the character, so that the level is set on the
                // one in play.
                User::getCurrentCharacter().powerLevel = 2;
                User::userVo().prizeEntries = 3;
                PopManager::getInstance().open(popup, result);
                game.pass(1900);
            }};
}

// Works on its own copy and changes only the player; the stage stays the same.
Shot asGuest(Shot shot) {
    shot.player = Player::Guest;
    return shot;
}

// Stars reach the HUD while win and gems travel in the ResultParams, so an entry must keep the two
// in step: result-no-gems has 1 star now and 1 before, and leaves gemsWon at its default.
const ShotList LEVEL_END({
    overLevel("pause", Pops::PAUSE),
    overLevel("quick-won", Pops::QUICK_WON, 1),
    overLevel("result-three-stars", Pops::RESULT, 0, {.win = true, .gemsWon = 30}, 3),
    asGuest(overLevel("result-guest", Pops::RESULT, 0, {.win = true, .gemsWon = 20}, 2)),
    overLevel("result-no-gems", Pops::RESULT, 0, {.win = true, .prevLevelStars = 1}, 1),
    overLevel("result-lost", Pops::RESULT, 3),
    overLevel("tutorial-success", Pops::TUTORIAL_SUCCESS),
    overLevel("bubble-upgrade", Pops::BUBBLE_UPGRADE, 2),
    asGuest(overLevel("bubble-upgrade-guest", Pops::BUBBLE_UPGRADE)),
    overLevel("matching-prizes", Pops::MATCHING_PRIZES),
    overLevel("prize-entries", Pops::PRIZE_ENTRIES),
});

} // namespace

} // namespace vuzido
