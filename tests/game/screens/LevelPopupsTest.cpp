// Where the popups of a level lead: back into the level, or to the map as the player left it.

#include "driver/LevelDriver.h"
#include "driver/MapSteps.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/map/LevelCircle.h"
#include "game/shell/PopManager.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

using namespace MapSteps;

// The world's index, which is also the first number in the level keys, as in "10_0_1" for this
// world, scene 0, level 1.
constexpr int MOUNTAIN = 10;

class LevelPopups : public testing::Test {
protected:
    /// The map, once its pictures are loaded again and the camera has come to rest.
    void awaitMap() {
        // The order matters: the page must be the map and no popup may be open before the 1500 ms
        // for the camera are counted.
        game.waitForPage(Pages::MAP);
        game.waitForPopup("");
        game.pass(1500);
    }

    static int coachMark() { return TutorialPopup::getInstance().currentStep(); }

    GameDriver game{{.player = Player::Member}};
    // Built from game, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    LevelDriver level{game};
};

TEST_F(LevelPopups, TheResultAndThePauseBoxReturnToTheLevelsOfTheSceneJustPlayed) {
    level.open();
    level.winWithStars(3);
    level.awaitResult();
    game.tapPicture("result/Back_to_World_Button");
    awaitMap();
    ASSERT_NE(StageQuery::first<LevelCircle>(), nullptr);
    EXPECT_TRUE(game.showsText("Treasure Room"));
    EXPECT_EQ(game.pictures("stars_right").size(), 1u);

    tapLevel(game, 1);
    game.waitForPage(Pages::GAME);
    level.skipItems();
    EXPECT_EQ(levelKey(User::currentWorld(), User::currentScene(), User::currentLevel()), "10_0_1");

    game.tapPicture("Pause Button");
    game.tapPicture("Button back");
    awaitMap();
    ASSERT_NE(StageQuery::first<LevelCircle>(), nullptr);
    EXPECT_EQ(User::currentLevel(), 1);
    tapLevel(game, 1);
    game.waitForPage(Pages::GAME);

    // Launching again checks what was kept: level 0 still has its three stars, while level 1,
    // entered twice but left both times, must not count as won.
    game.launch();
    game.waitUntil(User::loggedIn, "the connection");
    EXPECT_EQ(User::getCurrentCharacter().starsOn(MOUNTAIN, 0, 0), 3);
    EXPECT_FALSE(User::hasWon(MOUNTAIN, 0, 1));
}

TEST_F(LevelPopups, RetryFromThePauseBoxDropsTheCoachMarkThatItHid) {
    level.open({.world = LevelChoice::TUTORIAL});
    level.fire(-60);
    game.waitUntil([] { return coachMark() == ConstantesTutorial::MATCH_3; }, "the coach mark");

    game.tapPicture("Pause Button");
    EXPECT_FALSE(TutorialPopup::getInstance().visible);
    game.tapPicture("Button Retry");
    // Pausing only made the mark invisible, so its step was still set. Retry must clear that step
    // too, or a mark for the abandoned attempt could come back in the new one.
    EXPECT_EQ(coachMark(), TutorialPopup::NO_STEP);
    EXPECT_EQ(level.score(), 0);
    EXPECT_FALSE(level.mode().paused());
}

TEST(TutorialSuccess, BothItsButtonsLeadToTheGuidedMap) {
    for (const std::string_view button : {"tutorial/Map", "Go_to_World"}) {
        SCOPED_TRACE(button);
        // Tapping either button leaves the popup for the map, so each button gets a game of its
        // own.
        GameDriver game;
        LevelDriver level(game);
        level.open({.world = LevelChoice::TUTORIAL});
        TutorialPopup::getInstance().clear();
        User::tutorialZoneDone();
        PopManager::getInstance().open(Pops::TUTORIAL_SUCCESS);
        // The button is tapped only once the message has gone.
        game.waitUntil([&] { return game.message().empty(); }, "the save");
        game.tapPicture(button);
        game.waitForPage(Pages::MAP);
        game.waitUntil([] { return TutorialPopup::getInstance().currentStep() == ConstantesTutorial::MAP_WELCOME; },
                       "the welcome");
        EXPECT_FALSE(game.showsPicture("Button Back"));
    }
}

} // namespace
} // namespace vuzido
