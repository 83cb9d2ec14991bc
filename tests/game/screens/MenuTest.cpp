/*
 * Checks the screens before a level: the home page and its buttons for each kind of player, the
 * guide, and the choice of a character. Tests launch a game, let the entrance run out, then tap
 * pictures or texts and look at the page, popup or stage that follows. Waiting for the entrance
 * matters, since Play does not respond before it is over.
 */
#include "driver/MapSteps.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/player/User.h"
#include "game/screens/common/sharing/SharingPopup.h"
#include "game/shell/PageManager.h"
#include "game/shell/ST.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

constexpr double ENTRANCE_MS = 2500;

void launchToRest(GameDriver& game) {
    game.launch();
    game.pass(ENTRANCE_MS);
}

TEST(HomePage, ItsButtonsFollowWhoIsPlaying) {
    // The member column stands for both Share and the gift, which come and go together. A member
    // on the web page has these, but neither Connect nor LOG OUT.
    const struct {
        GameOptions options;
        bool connect, logOut, member;
    } cases[] = {
        {{.player = Player::Guest}, true, false, false},
        {{.player = Player::Device}, true, false, false},
        {{.player = Player::Member}, false, true, true},
        {{.device = HeadlessHost::webPage(), .player = Player::Member}, false, false, true},
    };
    for (const auto& expected : cases) {
        GameDriver game(expected.options);
        launchToRest(game);
        EXPECT_EQ(game.showsPicture("Connect_Button"), expected.connect);
        EXPECT_EQ(game.showsText("LOG OUT"), expected.logOut);
        EXPECT_EQ(game.showsPicture("buttons/Share_Button"), expected.member);
        EXPECT_EQ(game.showsPicture("prize/Gift_Button"), expected.member);
    }
}

TEST(HomePage, AMemberSharesAndLogsOutWithoutLeavingIt) {
    GameDriver game({.player = Player::Member});
    launchToRest(game);
    game.tapPicture("buttons/Share_Button");
    ASSERT_EQ(StageQuery::all<SharingPopup>().size(), 1u);
    // Taken off the stage directly, so that it is out of the way of the next taps.
    StageQuery::first<SharingPopup>()->removeFromParent(true);

    game.tapText("LOG OUT");
    game.tapPicture("Submit_Button");
    // The logout is not finished when the confirmation is tapped, so the change of buttons is
    // waited for.
    game.waitUntil([&] { return game.showsPicture("Connect_Button"); }, "the logout");
    EXPECT_FALSE(game.showsText("LOG OUT") || game.showsPicture("buttons/Share_Button") ||
                 game.showsPicture("prize/Gift_Button"));
    game.tapPicture("Connect_Button");
    EXPECT_EQ(game.popup(), Pops::LOGIN);
}

TEST(HomePage, ALoginFromItBringsLogOutShareAndTheGiftWithoutLeavingIt) {
    GameDriver game;
    // The account must exist on the backend before the form can log in with it.
    game.backend().addMember(GameDriver::EMAIL, GameDriver::PASSWORD);
    launchToRest(game);
    game.logInThroughTheForm();
    game.waitUntil([&] { return game.message().empty(); }, "the welcome");

    EXPECT_EQ(game.page(), Pages::HOME);
    EXPECT_FALSE(game.showsPicture("Connect_Button"));
    EXPECT_TRUE(game.showsText("LOG OUT") && game.showsPicture("prize/Gift_Button"));
    game.tapPicture("buttons/Share_Button");
    EXPECT_EQ(StageQuery::all<SharingPopup>().size(), 1u);
}

TEST(HomePage, PlayWaitsForItsEntranceAndAsksAnAndroidGuestForACodeOnce) {
    GameDriver game({.device = HeadlessHost::android()});
    game.launch();
    game.waitUntil([&] { return game.showsPicture("start_normal"); }, "Play");
    // Play is already visible but still making its entrance, so this tap must open nothing.
    game.tapPicture("start_normal");
    EXPECT_EQ(game.popup(), "");

    game.pass(ENTRANCE_MS);
    game.tapPicture("start_normal");
    EXPECT_EQ(game.popup(), Pops::BONUS_CODE);

    // The second launch checks that the question is remembered: Play now goes straight to the
    // characters.
    launchToRest(game);
    game.tapPicture("start_normal");
    EXPECT_EQ(game.page(), Pages::CHARACTER_SELECTION);
}

TEST(Guide, ScrollsToItsLastBubbleAndLeadsBack) {
    GameDriver game;
    launchToRest(game);
    game.tapPicture("tutorial_normal");
    game.step();
    // Here ah() is the horizontal extent and aw() the vertical one. The finger moves up the middle
    // from 90% to 20% of the height, which scrolls the last bubble into view.
    game.host().drag({ah() / 2, aw() * 0.9}, {ah() / 2, aw() * 0.2});
    game.pass(1000);
    EXPECT_LT(StageQuery::texts("Explosion Bubble").at(0)->globalBounds().bottom(), aw());
    game.tapPicture("Button Back");
    EXPECT_EQ(game.page(), Pages::HOME);
}

TEST(Characters, ACardShowsItsOwnProgressAndLeadsToTheTutorialOrTheMap) {
    GameDriver game;
    game.launch();
    const auto openCards = [&] {
        PageManager::getInstance().open(Pages::CHARACTER_SELECTION);
        game.pass(ENTRANCE_MS);
    };
    openCards();
    game.tapPicture("Sprite - Patty the Panda");
    game.waitForPage(Pages::GAME);
    EXPECT_EQ(User::currentCharacter(), 1);

    // Panda's win gives her card three stars to show, and it is what makes a later choice lead to
    // the map instead of the tutorial level.
    MapSteps::win("mountain", 0, 0, 3);
    PageManager::getInstance().open(Pages::MAP, MapParams{});
    game.waitForPage(Pages::MAP);
    openCards();
    // One point on the card's tabs serves for both taps: the first turns to the progress, the
    // second back to the description.
    const Point pandasTabs = game.pictures("Tab left").at(2)->localToGlobal({380, 20});
    game.tap(pandasTabs);
    EXPECT_TRUE(game.showsText("x3"));
    EXPECT_FALSE(game.showsText("Paints bubbles"));
    game.tap(pandasTabs);
    EXPECT_TRUE(game.showsText("Paints bubbles"));

    game.tapPicture("Button Select");
    EXPECT_EQ(game.page(), Pages::MAP);
    // No level was won with character 3 in this test, so another character's win is enough to skip
    // the tutorial.
    EXPECT_EQ(User::currentCharacter(), 3);
}

TEST(Characters, AFingerThatSlidesOffAPictureAndLiftsInTheCornerChoosesNothing) {
    GameDriver game;
    game.launch();
    PageManager::getInstance().open(Pages::CHARACTER_SELECTION);
    game.pass(ENTRANCE_MS);
    const Point lion =
        game.pictures("Sprite - " + Properties::getInstance().getCharacter(0)->name).at(0)->globalBounds().center();

    game.host().drag(lion, {2, 2});
    // Gives a page change or popup time to appear, so that the checks below would notice a choice
    // made by mistake.
    game.pass(1000);
    EXPECT_EQ(game.page(), Pages::CHARACTER_SELECTION);
    EXPECT_EQ(game.popup(), "");

    // The same finger, lifted where it went down, still chooses.
    game.host().drag(lion, lion + Point{10, 10});
    game.waitForPage(Pages::GAME);
    EXPECT_EQ(User::currentCharacter(), 0);
}

} // namespace
} // namespace vuzido
