/*
 * Plays levels to their end and checks what a win or a loss pays, saves and shows. A win is saved
 * first; popups for new rewards follow, then the result popup, which leads to a retry, the next
 * level or the map. The User class holds the gems, stars and points that are compared, and the
 * number of HTTP requests shows whether a save was sent.
 */
#include "driver/LevelDriver.h"
#include "game/data/Config.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/common/StarRow.h"
#include "game/screens/common/sharing/SharingPopup.h"
#include "game/screens/level/FriendSlot.h"
#include "game/shell/Atlas.h"
#include "game/shell/PopManager.h"
#include "game/shell/SnowFlake.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

constexpr int MOUNTAIN = 10;

class LevelEndTest : public testing::Test {
protected:
    GameDriver game{{.player = Player::Member}};
    LevelDriver level{game};
};

TEST_F(LevelEndTest, TheResultTellsWhatEachReplayEarned) {
    // Each row is one replay of level 0, and gems is the running total. A better result pays ten
    // gems a star in full, not the difference: 2 stars bring 20, then 3 stars bring 30 more, which
    // makes 50. An equal or lower result pays nothing, and the best star count is kept.
    const struct {
        int stars;
        const char* text;
        int gems, starsKept;
        bool fireworks;
    } plays[] = {
        {0, "You must get more stars", 0, 0, false},
        {2, "20 Gems", 20, 2, false},
        {1, "You must get more stars", 20, 2, false},
        {2, "You must get more stars", 20, 2, false},
        {3, "30 Gems", 50, 3, true},
        {3, "You already won Gems", 50, 3, false},
    };
    level.open();
    User::tutorialsLevelGems(0);
    for (const auto& play : plays) {
        SCOPED_TRACE(play.text);
        level.winWithStars(play.stars);
        level.awaitResult();
        EXPECT_TRUE(game.showsText(play.text));
        EXPECT_EQ(User::userVo().gems, play.gems);
        EXPECT_EQ(User::getCurrentCharacter().starsOn(MOUNTAIN, 0, 0), play.starsKept);
        // Even the first play, which earns no star, counts as won.
        EXPECT_TRUE(User::hasWon(MOUNTAIN, 0, 0));
        EXPECT_EQ(StageQuery::first<SnowFlake>() == nullptr, play.fireworks);
        EXPECT_EQ(game.showsPicture("buttons/Share_Button"), play.stars == 3);

        game.pass(1100);
        // The stars appear one after another: with three earned, two show after 1100 ms and the
        // third within the next 1500.
        EXPECT_EQ(StageQuery::first<StarRow>()->revealed(), std::min(play.stars, 2));
        game.pass(1500);
        EXPECT_EQ(StageQuery::first<StarRow>()->revealed(), play.stars);

        game.tapPicture("result/Retry_Button");
        level.skipItems();
        EXPECT_EQ(User::currentLevel(), 0);
    }
}

TEST_F(LevelEndTest, EveryRewardWaitsForTheSaveIsAnnouncedOnceAndSurvivesARestart) {
    level.open();
    // Seven wins bring 21 stars; the eighth, further down, makes 24 and lifts the bubble to level
    // 2.
    for (int played = 0; played < 7; ++played) {
        level.winWithStars(3);
        level.awaitResult();
        game.tapPicture("result/Next_Button");
        level.skipItems();
    }

    ScriptedHttp& http = game.host().http();
    http.intercept = [&](const HttpRequest& request) {
        // Only the save is slowed down, and it still carries the real answer, so the progress is
        // stored for the restart below.
        return contains(request.url, "savedata") ? std::optional(ScriptedHttp::Reply{http.network(request), 5000})
                                                 : std::nullopt;
    };
    const int points = User::socialPoint();
    level.winWithStars(3);
    // After 4900 of the 5000 ms the save is still open, so no reward may show yet and the
    // background stays clear. Removing the intercept does not call back the answer already under
    // way.
    game.pass(4900);
    http.intercept = nullptr;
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
    EXPECT_EQ(User::socialPoint(), points + 10);

    // Winning the same level again must lead to the result without a second round of reward
    // popups.
    game.tapPicture("result/Retry_Button");
    level.skipItems();
    level.winWithStars(3);
    game.waitForPopup(Pops::RESULT);
    game.tapPicture("result/Next_Button");
    game.waitForPage(Pages::MAP);

    game.launch();
    game.waitUntil(User::loggedIn, "the connection");
    EXPECT_EQ(User::getCharacter(0).stars(), 24);
    EXPECT_EQ(User::getCharacter(0).powerLevel, 2);
    // Eight wins at 30 gems and 50 for the upgrade make 290.
    EXPECT_EQ(User::userVo().gems, 8 * 30 + 50);
    EXPECT_EQ(User::socialPoint(), points + 10);
}

TEST_F(LevelEndTest, ALossSavesNothingAndOffersTheLevelAgainOrTheMap) {
    // Levels count from zero here, but the popup counts from one, so index 2 is announced as LEVEL
    // 3.
    level.open({.level = 2});
    // Switched on beforehand so that the check after the loss can show that it was taken away.
    User::setLongerAimHelp(true);
    const std::size_t requests = game.host().http().requests.size();
    level.lose();
    // A tap on pause after the end must open nothing. The result comes later, between 1800 and
    // 2000 ms after this tap.
    game.tapPicture("Pause Button");
    game.pass(1800);
    EXPECT_EQ(game.popup(), "");
    game.pass(200);
    ASSERT_EQ(game.popup(), Pops::RESULT);
    EXPECT_EQ(game.host().http().requests.size(), requests);
    EXPECT_FALSE(User::longerAimHelp() || User::hasWon(MOUNTAIN, 0, 2));
    EXPECT_TRUE(game.showsText("LEVEL FAILED"));
    EXPECT_TRUE(game.showsText("LEVEL 3"));

    game.tapPicture("lose/Try_Again_Button");
    level.skipItems();
    level.shoot(-90);
    level.lose();
    level.awaitResult();
    game.tapPicture("result/Back_to_World_Button");
    game.waitForPage(Pages::MAP);
    EXPECT_EQ(User::currentLevel(), 2);
    EXPECT_EQ(User::getCurrentCharacter().stars(), 0);
}

TEST_F(LevelEndTest, LeavingTheTutorialEndsItAndOnlyTheResultAsksForTheGuidedMap) {
    // Both ways out end the tutorial, but the map greets with WELCOME only when it is reached
    // through the result popup. The 2000 ms give the greeting time to appear in either case.
    for (const bool byResult : {true, false}) {
        level.open({.world = LevelChoice::TUTORIAL});
        TutorialPopup::getInstance().clear();
        if (byResult) {
            level.lose();
            level.awaitResult();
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

TEST(RewardPopups, TheUpgradeNamesTheNewLevelAndOnlyAMemberSharesOrHearsOfAFriend) {
    const struct {
        Player player;
        bool member;
    } cases[] = {{Player::Guest, false}, {Player::Member, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.member);
        GameDriver game({.player = expected.player});
        LevelDriver level(game);
        level.open();
        User::setCurrentCharacter(0);
        User::switchLevel(4);
        // Without the referrer's first name the popup has to say "from your friend", and it says
        // so to the member only.
        User::userVo().refererFirstName.clear();

        PopManager::getInstance().open(Pops::BUBBLE_UPGRADE);
        game.step();
        EXPECT_TRUE(game.showsText("Your Fire Bubble\nupgraded to"));
        EXPECT_TRUE(game.showsText("Level 4"));
        EXPECT_TRUE(game.showsText("50 Gems"));
        EXPECT_EQ(game.showsText("from your friend"), expected.member);
        EXPECT_EQ(game.showsPicture("buttons/Share_Button"), expected.member);
        if (expected.member) {
            game.tapPicture("buttons/Share_Button");
            game.tapText("Twitter");
            const std::string tweet = Url::query(game.host().window().openedAddresses.back()).get("text");
            EXPECT_TRUE(contains(tweet, "#firebubble upgraded to Level 4")) << tweet;
            // The sharing dialog is still open after the tweet and is taken away by hand before
            // the upgrade popup is used again.
            StageQuery::first<SharingPopup>()->removeFromParent(true);
        }
        game.tapPicture("ThankYouButton");
        EXPECT_EQ(game.popup(), "");

        PopManager::getInstance().open(Pops::MATCHING_PRIZES);
        game.step();
        EXPECT_TRUE(game.showsText("You just won 10 Social Points!"));
        EXPECT_EQ(game.showsPicture("buttons/Share_Button"), expected.member);
        game.tapPicture("Awesome_Button");
        EXPECT_EQ(game.popup(), "");
    }
}

TEST_F(LevelEndTest, AFriendSlotFetchesItsPicture) {
    level.open();
    const auto slot = Stage::getInstance().add<FriendSlot>(Atlas::getCommonTexture("tutorial/empty-AvatarHead"));
    // Comparing with the count before the picture arrives keeps the check free of how many parts
    // the slot itself is made of.
    const int withoutPicture = slot->numChildren();
    game.waitUntil([&] { return slot->numChildren() > withoutPicture; }, "the friend's picture");
}

} // namespace
} // namespace vuzido
