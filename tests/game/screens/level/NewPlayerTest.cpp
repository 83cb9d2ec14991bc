/*
 * Plays one long story as a new player, once for each of three devices: the tutorial levels, the
 * walk over the map to the first scene, a win, a loss, a pause and a restart. The helpers do what
 * a player would do and wait for the screen that should follow, so each one must be called on the
 * screen that it starts from. A ball is aimed by trying out landings on a copy of the grid.
 * Progress shared through User is checked last, after a second launch.
 */
#include "driver/AutoPlayer.h"
#include "driver/LevelDriver.h"
#include "driver/MapSteps.h"
#include "game/board/Locator.h"
#include "game/data/Config.h"
#include "game/data/MathUtils.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"

#include <gtest/gtest.h>

#include <limits>

namespace vuzido {
namespace {

using namespace ConstantesTutorial;

/// The level that teaches the swap deals its first balls so that a swap pays.
constexpr std::size_t SWAP_LESSON = 1;
constexpr int MOUNTAIN = 10;

/// Does nothing that a finger cannot do.
class NewPlayerTest : public testing::TestWithParam<DeviceFacts> {
protected:
    static int step() { return TutorialPopup::getInstance().currentStep(); }

    void awaitStep(int wanted) {
        game.waitUntil([=] { return step() == wanted; }, "coach mark " + std::to_string(wanted));
    }

    /// The aim that clears most, or else lands highest; for a player who would rather lose, one that clears nothing
    /// and lands lowest.
    double bestAim(bool toLose = false) const {
        // The lowest int loses against any landing, so -90 comes back only when none of the tried
        // flights ends in a cell.
        std::pair<int, double> best{std::numeric_limits<int>::min(), -90};
        // Tries 59 angles, two degrees apart, from -148 up to -32.
        for (double degrees = -148; degrees <= -32; degrees += 2) {
            if (const auto cell = level.mode().flightAt(MathUtils::degreeToRadian(degrees)).finish()) {
                // Each angle gets its own copy, so that one trial landing does not change the grid
                // that the next one meets.
                DiamondGrid trial(level.grid());
                const auto ball = CoreBubble::create(Locator::LAUNCHER->stack().front()->code());
                const Clearing cleared = DestroyerManager::land(trial, ball, *cell, {}).clearing;
                const auto count = static_cast<int>(cleared.popped.size() + cleared.fallen.size());
                // Clearing 3 and dropping 2 is worth 5, while a landing in row 4 that clears
                // nothing is worth -4, so any clearing wins and otherwise the smaller row does. To
                // lose, the same empty landing is worth 4 and any clearing falls to -GRID_ROWS.
                const int worth = toLose ? (count > 0 ? -Config::GRID_ROWS : cell->y) : (count > 0 ? count : -cell->y);
                // Pairs compare by worth first and by angle second, so among equal landings the
                // largest angle is kept.
                best = std::max(best, {worth, degrees});
            }
        }
        return best.second;
    }

    // Goes through the marks in their fixed order: a first shot, a shot that clears, a moved aim,
    // then a swap. Waiting for the next mark after each action keeps a later action from coming
    // before its lesson.
    void followFirstCoachMarks() {
        ASSERT_EQ(step(), SHOW_SHOOTER);
        level.fire(-60);
        awaitStep(MATCH_3);
        EXPECT_TRUE(Locator::LAUNCHER->ready());
        level.shoot(bestAim());
        awaitStep(MOVE_FINGER);
        level.aim(-120);
        awaitStep(SWAP_BUBBLE);
        game.tap(Locator::LAUNCHER->globalSwapBubblePosition());
        awaitStep(TutorialPopup::NO_STEP);
    }

    void playToTheResult(bool toLose = false) {
        // Stops at the first popup of whatever kind; the wait below then insists on the result.
        // The limit of 200 shots turns a level that never ends into a failure.
        for (int shots = 0; game.popup().empty(); ++shots) {
            ASSERT_LT(shots, 200);
            level.fire(bestAim(toLose));
            game.pass(1500);
        }
        game.waitForPopup(Pops::RESULT);
    }

    void playPastTheItems() {
        game.waitForPage(Pages::GAME);
        // With nothing in stock, the shop of items comes in place of the stock.
        game.waitUntil([this] { return game.popup() == Pops::INVENTORY || game.popup() == Pops::INVENTORY_SHOP; },
                       "the items");
        game.tapText("PLAY");
        game.waitUntil([this] { return game.popup().empty(); }, "the items to close");
    }

    // Installed devices play as a guest and the others as a member. The game must stay declared
    // before the level driver, which is built from it.
    GameDriver game{{.device = GetParam(), .player = GetParam().installed ? Player::Guest : Player::Member}};
    LevelDriver level{game};
};

TEST_P(NewPlayerTest, PlaysFromHomeThroughTheTutorialIntoTheFirstSceneWinsLosesAndPauses) {
    game.launch();
    game.pass(3000);
    game.tapPicture("start_normal");
    game.pass(2000);
    game.tapPicture("Sprite - " + Properties::getInstance().getCharacter(1)->name);
    game.waitForPage(Pages::GAME);

    followFirstCoachMarks();
    for (std::size_t played = 0; played < Config::TUTORIALS_ZONE.size(); ++played) {
        if (played == SWAP_LESSON) {
            // The launcher can be null while the next level is being set up, so it is tested
            // before it is asked whether it is ready.
            game.waitUntil([] { return Locator::LAUNCHER && Locator::LAUNCHER->ready(); }, "the second level");
            std::string dealt;
            for (const auto& bubble : Locator::LAUNCHER->stack()) {
                dealt += bubble->code();
            }
            // Only the first three codes, front of the stack first, are fixed; what follows them
            // is free.
            EXPECT_TRUE(dealt.starts_with("316")) << dealt;
        }
        playToTheResult();
        ASSERT_TRUE(game.showsText("LEVEL CLEARED")) << played;
        EXPECT_TRUE(game.showsText("30 Gems"));
        game.tapPicture("result/Next_Button");
    }
    EXPECT_EQ(game.popup(), Pops::TUTORIAL_SUCCESS);
    game.waitUntil([this] { return game.message().empty(); }, "the save");
    game.tapPicture("Go_to_World");
    game.waitForPage(Pages::MAP);
    awaitStep(MAP_WELCOME);

    // The map's coach marks lead to the first level of the first scene.
    MapSteps::tapIsland(game, "mountain");
    awaitStep(CHOOSE_SCENE);
    MapSteps::tapScene(game, 0);
    awaitStep(CHOOSE_LEVEL);
    MapSteps::tapLevel(game, 0);
    playPastTheItems();
    AutoPlayer(game).playLevel();
    level.awaitResult();
    ASSERT_TRUE(game.showsText("LEVEL CLEARED"));

    game.tapPicture("result/Next_Button");
    playPastTheItems();
    // Losing the second level on purpose leaves it unwon, which the last check relies on.
    playToTheResult(true);
    ASSERT_TRUE(game.showsText("LEVEL FAILED"));
    game.tapPicture("lose/Try_Again_Button");
    playPastTheItems();
    game.tapPicture("Pause Button");
    EXPECT_TRUE(level.mode().paused());
    game.tapPicture("Button back");
    game.waitForPage(Pages::MAP);
    const int gems = User::userVo().gems;
    // Every tutorial level showed 30 gems, so a total above their sum means that the level won on
    // the mountain paid too.
    EXPECT_GT(gems, 30 * std::ssize(Config::TUTORIALS_ZONE));

    // A fresh launch makes the checks below depend on what was saved.
    game.launch();
    game.pass(1000);
    EXPECT_FALSE(User::tutorialZone());
    EXPECT_TRUE(User::tutorialAlreadyDone(SWAP_BUBBLE));
    EXPECT_EQ(User::userVo().gems, gems);
    EXPECT_TRUE(User::hasWon(MOUNTAIN, 0, 0));
    EXPECT_FALSE(User::hasWon(MOUNTAIN, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPlayerTest,
                         testing::Values(HeadlessHost::desktop(), HeadlessHost::webPage(), HeadlessHost::iPhone()),
                         [](const auto& screen) { return std::to_string(screen.index); });

} // namespace
} // namespace vuzido
