#include "driver/LevelDriver.h"
#include "game/data/Config.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/level/FriendSlot.h"
#include "game/screens/level/Game.h"
#include "game/screens/level/StarRow.h"
#include "game/shell/Atlas.h"
#include "game/shell/PopManager.h"
#include "game/shell/SnowFlake.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class LevelEndTest : public testing::Test {
protected:
    void win(int stars) {
        const LevelVO& played = level.page().level();
        const double scores[] = {0, played.threshold1, played.threshold2, played.threshold3};
        level.win(static_cast<int>(scores[stars]));
    }

    /// Passes any prize entry on the way.
    void awaitResult() {
        game.waitUntil([this] { return !game.popup().empty() && game.popup() != Pops::QUICK_WON; }, "the chain");
        if (game.popup() == Pops::PRIZE_ENTRIES) {
            game.tapPicture("Awesome_Button");
        }
        ASSERT_EQ(game.popup(), Pops::RESULT);
    }

    GameDriver game{{.player = Player::Member}};
    LevelDriver level{game};
};

TEST_F(LevelEndTest, TheResultTellsWhatEachReplayEarned) {
    const struct {
        int stars;
        const char* text;
        int gems;
        bool fireworks;
    } plays[] = {
        {0, "You must get more stars", 0, false},  {2, "20 Gems", 20, false},
        {2, "You must get more stars", 20, false}, {3, "30 Gems", 50, true},
        {3, "You already won Gems", 50, false},
    };
    level.open();
    User::tutorialsLevelGems(0);
    for (const auto& play : plays) {
        SCOPED_TRACE(play.text);
        win(play.stars);
        awaitResult();
        EXPECT_TRUE(game.showsText(play.text));
        EXPECT_EQ(User::userVo().gems, play.gems);
        EXPECT_EQ(StageQuery::first<SnowFlake>() == nullptr, play.fireworks);
        EXPECT_EQ(game.showsPicture("buttons/Share_Button"), play.stars == 3);

        game.pass(1100);
        EXPECT_EQ(StageQuery::first<StarRow>()->revealed(), std::min(play.stars, 2));
        game.pass(1500);
        EXPECT_EQ(StageQuery::first<StarRow>()->revealed(), play.stars);

        game.tapPicture("result/Retry_Button");
        level.skipItems();
        EXPECT_EQ(User::currentLevel(), 0);
    }
}

TEST_F(LevelEndTest, EveryRewardIsAnnouncedInTurnAndSurvivesARestart) {
    level.open();
    for (int played = 0; played < 7; ++played) {
        win(3);
        awaitResult();
        game.tapPicture("result/Next_Button");
        level.skipItems();
    }

    win(3);
    EXPECT_EQ(game.popup(), Pops::QUICK_WON);
    EXPECT_EQ(PopManager::getInstance().getBackground().alpha, 0);
    game.waitForPopup(Pops::BUBBLE_UPGRADE);
    EXPECT_EQ(PopManager::getInstance().getBackground().alpha, Config::POPUP_ALPHA_BACKGROUND);
    EXPECT_TRUE(game.showsText("Level 2"));
    game.tapPicture("ThankYouButton");

    ASSERT_EQ(game.popup(), Pops::MATCHING_PRIZES);
    game.tapPicture("Awesome_Button");
    ASSERT_EQ(game.popup(), Pops::PRIZE_ENTRIES);
    EXPECT_TRUE(game.showsText("this week : 2"));
    game.tapPicture("Awesome_Button");
    game.tapPicture("result/Next_Button");
    game.waitForPage(Pages::MAP);

    const int points = User::socialPoint();
    game.launch();
    game.waitUntil(User::loggedIn, "the connection");
    EXPECT_EQ(User::getCharacter(0).stars(), 24);
    EXPECT_EQ(User::getCharacter(0).powerLevel, 2);
    EXPECT_EQ(User::userVo().gems, 8 * 30 + 50);
    EXPECT_EQ(User::socialPoint(), points);
}

TEST_F(LevelEndTest, ALossOffersTheLevelAgainOrTheMap) {
    level.open({.level = 2});
    level.lose();
    game.pass(1900);
    EXPECT_EQ(game.popup(), "");
    awaitResult();
    EXPECT_TRUE(game.showsText("LEVEL FAILED"));
    EXPECT_TRUE(game.showsText("LEVEL 3"));

    game.tapPicture("lose/Try_Again_Button");
    level.skipItems();
    level.shoot(-90);
    level.lose();
    awaitResult();
    game.tapPicture("result/Back_to_World_Button");
    game.waitForPage(Pages::MAP);
    EXPECT_EQ(User::currentLevel(), 2);
    EXPECT_EQ(User::getCurrentCharacter().stars(), 0);
}

TEST_F(LevelEndTest, ThePauseBoxResumesRetriesAndLeaves) {
    level.open();
    level.shoot(-60);
    game.tapPicture("Pause Button");
    EXPECT_TRUE(level.mode().paused());
    game.tapPicture("Button Resume");
    EXPECT_FALSE(level.mode().paused());

    game.tapPicture("Pause Button");
    game.tapPicture("Button Retry");
    level.skipItems();
    EXPECT_FALSE(level.mode().paused());
    EXPECT_EQ(level.score(), 0);

    game.tapPicture("Pause Button");
    Config::QUICK_PLAY = true;
    game.tapPicture("Button back");
    EXPECT_EQ(game.popup(), Pops::PAUSE);
    Config::QUICK_PLAY = false;
    game.tapPicture("Button back");
    game.waitForPage(Pages::MAP);

    level.open();
    level.shoot(-90);
}

TEST_F(LevelEndTest, LeavingTheTutorialEndsItAndOnlyTheResultAsksForTheGuidedMap) {
    for (const bool byResult : {true, false}) {
        level.open({.world = LevelChoice::TUTORIAL});
        TutorialPopup::getInstance().clear();
        if (byResult) {
            level.lose();
            awaitResult();
            game.tapPicture("result/Back_to_World_Button");
        } else {
            game.tapPicture("Pause Button");
            game.tapPicture("Button back");
        }
        game.waitForPage(Pages::MAP);
        game.pass(2000);
        EXPECT_FALSE(User::tutorialZone());
        EXPECT_EQ(game.showsText("WELCOME"), byResult);
    }
}

TEST_F(LevelEndTest, AFriendSlotFetchesItsPicture) {
    level.open();
    const auto slot = Stage::getInstance().add<FriendSlot>(Atlas::getCommonTexture("tutorial/empty-AvatarHead"));
    const int withoutPicture = slot->numChildren();
    game.waitUntil([&] { return slot->numChildren() > withoutPicture; }, "the friend's picture");
}

} // namespace
} // namespace vuzido
