/*
 * Stages the gallery shots of a level in play: the HUD, the coach marks and the cut scenes. Each
 * stage opens a level through LevelDriver, brings the game's singletons to the wanted state, and
 * passes game time before the picture. The static ShotList adds them all to the shared list while
 * it is constructed.
 */
#include "Shot.h"

#include "driver/LevelDriver.h"
#include "game/data/Config.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"

namespace vuzido {

namespace {

using namespace ConstantesTutorial;

/// A coach mark over the first tutorial level, that many milliseconds after it came up.
Shot coachMark(std::string name, int step, double shownFor = 900) {
    // Captures by value, as the shot is staged long after this call has returned.
    return {std::move(name), [=](GameDriver& game) {
                LevelDriver(game).open({.world = LevelChoice::TUTORIAL});
                TutorialPopup::getInstance().clear();
                TutorialPopup::getInstance().gotoStep(step);
                game.pass(shownFor);
            }};
}

Shot cutScene(std::string name, int character, int taps) {
    return {std::move(name), [=](GameDriver& game) {
                game.launch();
                Config::CUT_SCENES_ENABLED = true;
                LevelDriver(game).open({.character = character});
                game.pass(2000);
                // The wait follows each tap, so two taps put the picture 2000 + 2 * 1500 = 5000 ms
                // after the level opened.
                for (int i = 0; i < taps; ++i) {
                    game.tap(Point{100, 300});
                    game.pass(1500);
                }
            }};
}

// coach-power and coach-special go to the same step and differ only in the time shown, 900 against
// 3200 ms.
const ShotList PLAY({
    {"hud-boost-and-combo",
     [](GameDriver& game) {
         LevelDriver(game).open();
         User::setPowerfillerMultiplier(2.5);
         game.pass(11'000);
         HUD::getInstance().updateScore(4860);
         HUD::getInstance().punchWord(12);
         game.pass(600);
     }},
    {"hud-power-full",
     [](GameDriver& game) {
         LevelDriver(game).open();
         // Waits for the state itself, so that the 400 ms below count from a full meter, however
         // long it took to fill.
         game.waitUntil([] { return HUD::getInstance().isPowerFull(); }, "a full power meter", 60'000);
         game.pass(400);
     }},
    coachMark("coach-cannon", SHOW_SHOOTER),
    coachMark("coach-match", MATCH_3),
    coachMark("coach-aim", MOVE_FINGER),
    coachMark("coach-swap", SWAP_BUBBLE),
    coachMark("coach-power", POWERMETER),
    coachMark("coach-special", POWERMETER, 3200),
    coachMark("coach-bird", BIRD_SHOP),
    {"coach-referrer",
     [](GameDriver& game) {
         LevelDriver(game).open();
         const char* photo = "http://localhost:8080/avatar/friend-2.png";
         User::feed(Json::object({{"Avatar800x1200", photo}, {"Avatar338x338", photo}}));
         TutorialPopup::getInstance().gotoStep(BIRD_SHOP, true);
         game.pass(9000);
     }},
    cutScene("cut-scene-opening", 1, 1),
    cutScene("cut-scene-answer", 0, 2),
});

} // namespace

} // namespace vuzido
