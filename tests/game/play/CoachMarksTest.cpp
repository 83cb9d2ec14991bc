/*
 * Plays the tutorial level with taps and passing time, and checks which step the overlay shows,
 * which texts are on screen and which steps the user has on record as done. Each test starts with
 * the level freshly opened, when the overlay already shows its first step.
 */
#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/data/Pages.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

using namespace ConstantesTutorial;

class CoachMarksTest : public testing::Test {
protected:
    void SetUp() override { level.open({.world = LevelChoice::TUTORIAL}); }

    static TutorialPopup& overlay() { return TutorialPopup::getInstance(); }
    static int step() { return overlay().currentStep(); }

    void showOnly(int wanted) {
        // An ordinary step does not interrupt the one on screen, so without this the wanted step
        // would not appear.
        overlay().clear();
        overlay().gotoStep(wanted);
    }

    GameDriver game;
    LevelDriver level{game};
};

TEST_F(CoachMarksTest, OnlyAPersistentStepInterruptsAndItIsNeverRecorded) {
    overlay().gotoStep(BIRD_SHOP);
    EXPECT_EQ(step(), SHOW_SHOOTER);

    // The second argument makes the step persistent: it takes the screen although SHOW_SHOOTER is
    // still open.
    overlay().gotoStep(LOCKED_WORLD, true, {.stars = 400, .world = "Veva Vidiz"});
    EXPECT_TRUE(game.showsText("EARN   400   STARS   TO   UNLOCK\nVeva   Vidiz"));
    EXPECT_FALSE(game.showsPicture("cutscenes/Text_tap_to_continue"));
    overlay().valid(LOCKED_WORLD);
    game.step();
    EXPECT_EQ(overlay().numChildren(), 0);
    EXPECT_FALSE(User::tutorialAlreadyDone(LOCKED_WORLD));

    overlay().gotoStep(LVL_COMPLETE);
    EXPECT_EQ(step(), TutorialPopup::NO_STEP);
}

TEST_F(CoachMarksTest, AChainThatReachesASeenStepLeavesNothingOnScreen) {
    // With MATCH_3 already on record, the tap that ends SHOW_SHOOTER leads the chain to a step
    // that must not be shown again.
    User::validTutorialStep(MATCH_3);
    game.tap(Point{300, 500});
    game.step();
    EXPECT_TRUE(User::tutorialAlreadyDone(SHOW_SHOOTER));
    EXPECT_EQ(overlay().numChildren(), 0);
}

TEST_F(CoachMarksTest, APauseGivesAStepItsWholeDelayAgain) {
    showOnly(MOVE_FINGER);
    level.aim(-60);
    game.pass(2500);
    game.tapPicture("Pause Button");
    EXPECT_FALSE(game.showsText("SLIDE"));
    game.pass(5000);

    game.tapPicture("Button Resume");
    game.pass(2000);
    level.aim(-70);
    // The step is still there 2800 ms after the resume and gone at 3100 ms. Had the 2500 ms before
    // the pause counted, it would have ended much sooner.
    game.pass(800);
    EXPECT_TRUE(game.showsText("SLIDE"));
    game.pass(300);
    EXPECT_EQ(step(), SWAP_BUBBLE);
}

TEST_F(CoachMarksTest, RetryDropsThePausedStepAndLetsTheLevelAskAgain) {
    showOnly(MOVE_FINGER);
    game.tapPicture("Pause Button");
    game.tapPicture("Button Retry");
    EXPECT_TRUE(game.showsText("CANNON"));
    EXPECT_FALSE(User::tutorialAlreadyDone(MOVE_FINGER));
}

TEST_F(CoachMarksTest, ThePowerMetersStepWaitsForATapInItsSecondHalf) {
    overlay().clear();
    game.waitUntil([] { return step() == POWERMETER; }, "the power meter's step", 45'000);
    EXPECT_TRUE(game.showsText("SLOWLY"));
    // The text changes from SLOWLY to WISELY within this time, and the tap that closes the step
    // comes after the change.
    game.pass(2100);
    EXPECT_TRUE(game.showsText("WISELY"));

    game.tap(Point{300, 300});
    game.step();
    EXPECT_TRUE(User::tutorialAlreadyDone(POWERMETER));
    EXPECT_TRUE(Locator::LAUNCHER->ready());
}

TEST_F(CoachMarksTest, SkippingLeadsToTheGuidedMap) {
    game.tapText("SKIP TUTORIAL");
    game.waitForPage(Pages::MAP);
    game.waitUntil([] { return step() == MAP_WELCOME; }, "the map's first step");
    EXPECT_FALSE(User::tutorialZone());
    // The shop's step was never shown in this test: skipping records it as done all the same.
    EXPECT_TRUE(User::tutorialAlreadyDone(BIRD_SHOP));
    EXPECT_FALSE(game.showsText("SKIP TUTORIAL"));
}

} // namespace
} // namespace vuzido
