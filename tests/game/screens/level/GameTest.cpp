// How the page goes from level to level. What a level's end pays and shows is in LevelEndTest.

#include "game/screens/level/Game.h"

#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/CrossButton.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class GameTest : public testing::Test {
protected:
    // The result popup has to be waited for, because the button to tap belongs to it.
    void winAndTap(std::string_view button) {
        level.winWithStars(3);
        game.waitForPopup(Pops::RESULT);
        game.tapPicture(button);
    }

    // Joins the codes of the bubbles in the order in which the grid visits them, without their
    // positions. Equal strings mean the same codes in the same order.
    std::string board() const {
        std::string codes;
        for (const Cell cell : level.grid().cellsWhere([](const CoreBubble&) { return true; })) {
            codes += level.grid().codeAt(cell);
        }
        return codes;
    }

    GameDriver game;
    LevelDriver level{game};
};

TEST_F(GameTest, ARetryMeetsTheSameBoardWithNoScoreAndNoBallInTheAir) {
    level.open({.layout = LevelDriver::rows({"XXXXX?????"})});
    const std::string drawn = board();
    winAndTap("result/Retry_Button");
    level.skipItems();
    EXPECT_EQ(board(), drawn);
    EXPECT_EQ(level.score(), 0);

    // The ball is still flying when the retry is tapped, and the retry must drop it: 1000 ms later
    // the board is unchanged. The shot at the same angle below does change the board, which shows
    // that a ball left over would have been noticed.
    level.fire(-90);
    game.tapPicture("Pause Button");
    game.tapPicture("Button Retry");
    level.skipItems();
    game.pass(1000);
    EXPECT_EQ(board(), drawn);
    level.shoot(-90);
    EXPECT_NE(board(), drawn);
}

TEST_F(GameTest, ThePauseBoxResumesOrLeavesAndTheNextVisitPlays) {
    level.open();
    level.shoot(-60);
    game.tapPicture("Pause Button");
    EXPECT_TRUE(level.mode().paused());
    game.tapPicture("Button Resume");
    EXPECT_FALSE(level.mode().paused());

    game.tapPicture("Pause Button");
    game.tapPicture("Button back");
    game.waitForPage(Pages::MAP);
    // Leaving must clear the shared grid pointer. The second visit then has to set up its own grid
    // well enough to take a shot.
    EXPECT_EQ(Locator::GRID, nullptr);

    level.open();
    level.shoot(-90);
}

TEST_F(GameTest, AGuestIsAskedToLogInBeforeTheSeventhLevel) {
    // Levels count from zero: index 5 is the sixth, and the login popup stands before index 6.
    // Closing it without logging in must still lead on to that level.
    level.open({.level = 5});
    winAndTap("result/Next_Button");
    ASSERT_EQ(game.popup(), Pops::LOGIN);

    game.tap(*StageQuery::first<CrossButton>());
    game.waitForPopup(Pops::INVENTORY_SHOP);
    level.skipItems();
    EXPECT_EQ(level.page().level().id, 6);
    EXPECT_TRUE(level.mode().running() && !level.mode().paused());
}

TEST_F(GameTest, TheTutorialPaysEachLevelOnceAndEndsInItsOwnPopup) {
    level.open({.world = LevelChoice::TUTORIAL, .level = 3});
    const int gems = User::userVo().gems;
    // The first win pays 30 gems and is retried; the second pays nothing more, and its Next button
    // ends the tutorial. Stars won there are not credited to the character.
    for (const std::string_view button : {"result/Retry_Button", "result/Next_Button"}) {
        winAndTap(button);
        EXPECT_EQ(User::userVo().gems, gems + 30);
    }
    EXPECT_EQ(game.popup(), Pops::TUTORIAL_SUCCESS);
    EXPECT_FALSE(User::tutorialZone());
    EXPECT_EQ(User::getCurrentCharacter().stars(), 0);
}

TEST(QuickPlayTest, TheFinishedBoardStaysOnScreenAndThePauseBoxOffersAnotherTry) {
    GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
    LevelDriver level(game);
    // The address chooses the level, so it has to be in place before the game boots.
    game.host().page()->location = "http://x/?editor=true&world=10&scene=0&level=7";
    game.boot();
    game.waitForPage(Pages::GAME);
    level.skipItems();
    const std::size_t requests = game.host().http().requests.size();
    level.winWithStars(3);
    game.pass(5000);
    EXPECT_EQ(game.popup(), "");
    EXPECT_EQ(game.host().http().requests.size(), requests);

    game.tapPicture("Pause Button");
    // In quick play this button leaves the pause box open, whereas in a level opened from the game
    // it leads to the map.
    game.tapPicture("Button back");
    ASSERT_EQ(game.popup(), Pops::PAUSE);
    game.tapPicture("Button Retry");
    level.skipItems();
    EXPECT_TRUE(level.mode().running() && !level.mode().paused());
}

TEST(QuickPlayTest, ALostLevelAlsoEndsWithoutPopupOrSave) {
    // Level 0 is lost by the driver. The board of level 7 comes down by itself, so the test only
    // waits for it, up to 300000 ms.
    for (const auto& [index, descends] : {std::pair{0, false}, {7, true}}) {
        SCOPED_TRACE(index);
        GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
        LevelDriver level(game);
        game.host().page()->location = "http://x/?editor=true&world=10&scene=0&level=" + std::to_string(index);
        game.boot();
        game.waitForPage(Pages::GAME);
        level.skipItems();
        const std::size_t requests = game.host().http().requests.size();
        if (descends) {
            game.waitUntil([&] { return !level.mode().running(); }, "the board to come down past the line", 300'000);
        } else {
            level.lose();
        }
        game.pass(5000);
        EXPECT_FALSE(level.mode().running() || level.mode().win());
        // Bubbles past the last safe row show that the level ended by a real loss and did not
        // merely stop.
        EXPECT_GT(level.grid().getLowestBubbles(), DiamondGrid::LAST_SAFE_ROW);
        EXPECT_EQ(game.popup(), "");
        EXPECT_EQ(game.host().http().requests.size(), requests);
    }
}

} // namespace
} // namespace vuzido
