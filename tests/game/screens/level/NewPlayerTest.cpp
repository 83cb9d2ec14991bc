#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/data/Config.h"
#include "game/data/MathUtils.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

using namespace ConstantesTutorial;

/// The level that teaches the swap deals its first balls so that a swap pays.
constexpr std::size_t SWAP_LESSON = 1;

/// Does nothing that a finger cannot do.
class NewPlayerTest : public testing::TestWithParam<DeviceFacts> {
protected:
    static int step() { return TutorialPopup::getInstance().currentStep(); }

    void awaitStep(int wanted) {
        game.waitUntil([=] { return step() == wanted; }, "coach mark " + std::to_string(wanted));
    }

    /// The aim that clears most, or else lands highest.
    double bestAim() const {
        std::pair<int, double> best{-Config::GRID_ROWS, -90};
        for (double degrees = -148; degrees <= -32; degrees += 2) {
            if (const auto cell = level.mode().flightAt(MathUtils::degreeToRadian(degrees)).finish()) {
                DiamondGrid trial(level.grid());
                const auto ball = CoreBubble::create(Locator::LAUNCHER->stack().front()->code());
                const Clearing cleared = DestroyerManager::land(trial, ball, *cell, {}).clearing;
                const auto count = static_cast<int>(cleared.popped.size() + cleared.fallen.size());
                best = std::max(best, {count > 0 ? count : -cell->y, degrees});
            }
        }
        return best.second;
    }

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

    void playToTheResult() {
        for (int shots = 0; game.popup().empty(); ++shots) {
            ASSERT_LT(shots, 200);
            level.fire(bestAim());
            game.pass(1500);
        }
        game.waitForPopup(Pops::RESULT);
    }

    GameDriver game{{.device = GetParam(), .player = GetParam().installed ? Player::Guest : Player::Member}};
    LevelDriver level{game};
};

TEST_P(NewPlayerTest, PlaysFromHomeThroughTheTutorialToTheMap) {
    game.launch();
    game.pass(3000);
    game.tapPicture("start_normal");
    game.pass(2000);
    game.tapPicture("Sprite - " + Properties::getInstance().getCharacter(1)->name);
    game.waitForPage(Pages::GAME);

    followFirstCoachMarks();
    for (std::size_t played = 0; played < Config::TUTORIALS_ZONE.size(); ++played) {
        if (played == SWAP_LESSON) {
            game.waitUntil([] { return Locator::LAUNCHER && Locator::LAUNCHER->ready(); }, "the second level");
            std::string dealt;
            for (const auto& bubble : Locator::LAUNCHER->stack()) {
                dealt += bubble->code();
            }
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

    game.launch();
    game.pass(1000);
    EXPECT_FALSE(User::tutorialZone());
    EXPECT_TRUE(User::tutorialAlreadyDone(SWAP_BUBBLE));
    EXPECT_EQ(User::userVo().gems, 30 * std::ssize(Config::TUTORIALS_ZONE));
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPlayerTest,
                         testing::Values(HeadlessHost::desktop(), HeadlessHost::webPage(), HeadlessHost::iPhone()),
                         [](const auto& screen) { return std::to_string(screen.index); });

} // namespace
} // namespace vuzido
