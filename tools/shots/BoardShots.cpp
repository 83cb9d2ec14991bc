/*
 * Describes shots of levels in play, in two lists: chosen moments on mostly hand-made boards, and
 * the first board of every world. A shared wrapper opens the chosen level and then hands control
 * to a callback, which aims, shoots or lets time pass until the moment to be shown. The shots of
 * special bubbles add a layer on top, with one fixed board and one target cell.
 */
#include "Shot.h"

#include <fmt/format.h>

#include "driver/LevelDriver.h"
#include "game/data/ConstantesWorlds.h"
#include "game/play/hud/HUD.h"
#include "game/player/User.h"

namespace vuzido {

namespace {

// In these rows 0 is an empty cell. Columns and rows count from 0, so {5, 7} is the sixth
// character of "0112200334". A change to the last row must keep that cell free, since every
// special is shot there.
const std::string CROWD = LevelDriver::rows(
    {"3344112266", "0334112266", "7733445511", "0773344551", "2277336655", "0227733665", "1122773344", "0112200334"});
/// The gap in its last row.
constexpr Cell GAP{5, 7};

const std::string EVERY_CODE = LevelDriver::rows(
    {"1234567123", "0123456712", "ABCDEFGH45", "0MNOPQIRS1", "6700000012", "0800000008", "2200000066"});

// The callback runs once the level is open. Its LevelDriver lives only as long as the stage, so
// the callback must not keep a reference to it.
Shot playing(const std::string& name, LevelChoice choice, std::function<void(GameDriver&, LevelDriver&)> play) {
    return {"level-" + name, [choice = std::move(choice), play = std::move(play)](GameDriver& game) {
                LevelDriver level(game);
                level.open(choice);
                play(game, level);
            }};
}

/// A special at full power, this long after it has landed.
Shot special(const std::string& name, char code, int character, double afterMs = 180) {
    // The character's number also picks the scene. The default of 180 ms suits effects that show
    // at once; frost waits 12,100 ms and time-stop 2,000.
    return playing(name, {.scene = character, .character = character, .layout = CROWD},
                   [=](GameDriver& game, LevelDriver& level) {
                       // The power level is set before the bubble is loaded and shot, so the shot
                       // is made at that level.
                       User::switchLevel(5);
                       level.load(code);
                       level.shootAt(GAP);
                       game.pass(afterMs);
                   });
}

const ShotList BOARD({
    playing("aim", {}, [](GameDriver&, LevelDriver& level) { level.aim(-75); }),
    playing("binoculars", {.world = 3, .character = 1},
            [](GameDriver&, LevelDriver& level) {
                User::setLongerAimHelp(true);
                level.aim(-35);
            }),
    playing("flight", {.world = 11, .character = 2, .layout = EVERY_CODE},
            [](GameDriver& game, LevelDriver& level) {
                level.fire(-100);
                game.step(14);
            }),
    playing("pops-and-falls",
            {.world = 13,
             .character = 3,
             .layout = LevelDriver::rows({"3344552266", "0111111126", "2200111003", "0770000003", "6677000000",
                                          "0654400000", "0554000000"})},
            [](GameDriver& game, LevelDriver& level) {
                // The 1 lands below the three 1s of the third row, which touch the seven of the
                // second. Without them the group at the left, from the 22 down to the 55, hangs on
                // nothing and falls.
                level.load('1');
                level.shootAt({6, 3});
                game.pass(330);
            }),
    playing("compressor", {.level = 7}, [](GameDriver& game, LevelDriver&) { game.pass(1000); }),
    playing("ceiling-comes-down", {.scene = 1, .layout = CROWD, .downSpeed = 1},
            [](GameDriver& game, LevelDriver&) { game.pass(3500); }),
    playing("power-full", {},
            [](GameDriver& game, LevelDriver&) {
                User::setPowerfillerMultiplier(20);
                // Waits for the state itself, not for a fixed time, so the shot doesn't depend on
                // how fast the meter fills.
                game.waitUntil([] { return HUD::getInstance().isPowerFull(); }, "the power meter");
                game.pass(2500);
            }),
    special("flame", 'A', 0),
    special("paint", 'C', 1),
    special("music", 'D', 2),
    special("frost", 'B', 3, 12'100),
    special("bomb", 'E', 0),
    special("rainbow", 'F', 1),
    special("lightning", 'G', 2),
    special("time-stop", 'H', 3, 2000),
    {"level-cut-scene",
     [](GameDriver& game) {
         // Doesn't go through playing(), because the switch for cut scenes is set between the
         // launch and the opening of the level.
         game.launch();
         Config::CUT_SCENES_ENABLED = true;
         LevelDriver(game).open();
         game.pass(2000);
         game.tap({300, 300});
         game.pass(2000);
     }},
});

/// The opening board of each world's first level, as it ships.
std::vector<Shot> firstBoards() {
    std::vector<Shot> shots;
    for (int world = 0; world < static_cast<int>(ConstantesWorlds::NAMES.size()); ++world) {
        // The four characters take turns: world 5 gives "level-first-board-05" with character 1.
        // The two digits keep the names in world order when sorted.
        shots.push_back(playing(fmt::format("first-board-{:02}", world), {.world = world, .character = world % 4},
                                [](GameDriver& game, LevelDriver&) { game.pass(500); }));
    }
    return shots;
}

// Built during static initialization, so the world names must be ready by then.
const ShotList FIRST_BOARDS(firstBoards());

} // namespace

} // namespace vuzido
