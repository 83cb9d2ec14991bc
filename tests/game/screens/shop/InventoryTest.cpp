/*
 * Exercises the inventory and its shop as they appear before a level starts: buying units, using
 * them, and leaving for other screens and coming back. The level stays paused behind the popups,
 * and the tests that go on to play end by checking that it resumed exactly once. Each begins with
 * begin from the fixture, whose stock decides which of the two popups opens. Answers to saves can
 * be replaced along the way to make payments fail.
 */
#include "ShopFixture.h"
#include "game/screens/shop/ItemPurchasedPopup.h"

namespace vuzido {
namespace {

using Ids = std::vector<int>;
using BeforeALevel = ShopFixture;

TEST_F(BeforeALevel, UnitsAreBoughtWithGemsOrElsePointsAndOutlastARestart) {
    begin({.gems = 70, .points = 5});
    // Item 2 takes 50 of the 70 gems. Item 4 costs 50 as well, more than the 20 left, so it takes
    // the 5 points instead. Item 0 then finds neither 30 gems nor 3 points.
    for (const int id : {2, 4}) {
        touchItem(id);
        ASSERT_EQ(game->popup(), Pops::INVENTORY);
        EXPECT_EQ(game->message(), "");
        game->tapText("SHOP");
    }
    touchItem(0);
    EXPECT_EQ(game->message(), "You don't have enough Gems or Social Points!");
    EXPECT_EQ(pauseToggles, 0);

    restart();
    EXPECT_EQ(User::userVo().inventory, (Ids{2, 4}));
    EXPECT_EQ(User::userVo().gems, 20);
    EXPECT_EQ(User::socialPoint(), 0);
}

TEST_F(BeforeALevel, AGuestPaysWithGemsOnly) {
    begin({.gems = 40, .options = {.player = Player::Guest}});
    // A guest has no points to fall back on: 50 gems are refused out of 40, while item 1 costs
    // exactly 40.
    touchItem(2);
    EXPECT_EQ(game->message(), "You don't have enough Gems!");
    game->dismissMessage();
    touchItem(1);
    EXPECT_EQ(User::userVo().gems, 0);
    EXPECT_EQ(User::userVo().inventory, Ids{1});
    game->tapText("PLAY");
    expectResumedOnce();
}

TEST_F(BeforeALevel, AFailedSpendAddsNothingAndARefusedSaveStaysShown) {
    begin({.gems = 30, .points = 20, .options = {.device = HeadlessHost::webPage(), .player = Player::Member}});
    // Items 1 and 2 cost 40 and 50 gems, more than the 30 at hand, so both are paid for in points
    // and both fail.
    for (int id = 1; const HttpResponse& answer : {REFUSAL, NO_NETWORK}) {
        answerSavesWith(answer);
        touchItem(id++);
        EXPECT_EQ(game->message(), "An error occured...");
        game->dismissMessage();
    }
    EXPECT_EQ(User::socialPoint(), 20);

    answerSavesWith(REFUSAL);
    // Item 0 costs 30 gems, so no points are asked for and only the save is refused. The unit is
    // kept, and the message stays up.
    touchItem(0);
    EXPECT_EQ(game->message(), "Error while saving\nClosed for the night");
    EXPECT_EQ(User::userVo().inventory, Ids{0});
}

TEST_F(BeforeALevel, TheLevelWaitsThroughEveryDetourAndResumesOnce) {
    begin({.inventory = {0}});
    game->tapText("SHOP");
    game->tapPicture("Plus_Icon");
    game->tapText("DONE");
    ASSERT_EQ(game->popup(), Pops::INVENTORY_SHOP);
    game->tapText("BACK\nTO INVENTORY");
    game->tapText("SHOP");
    // After the whole round of shops the level must still be waiting; only PLAY resumes it.
    EXPECT_TRUE(mode().paused());
    game->tapText("PLAY");
    expectResumedOnce();
}

TEST_F(BeforeALevel, ATapUsesOneUnitButADragOrAUselessItemDoesNot) {
    begin({.inventory = {0, 6, 0, 42, 5}, .levelType = LevelVO::CLEANER});
    // Slowing the ceiling is no use in this type of level, so the unit is kept and the inventory
    // stays open.
    touchItem(6);
    const Point slot = tile(0).globalBounds().center();
    // A finger that moves 11 units is dragging, while 9 units further down still count as a tap.
    game->host().drag(slot, slot + Point{11, 0});
    ASSERT_EQ(game->popup(), Pops::INVENTORY);

    game->host().drag(slot, slot + Point{9, 0});
    expectResumedOnce();
    // One of the two units of item 0 is gone; the unknown id 42 is carried along untouched.
    EXPECT_EQ(User::userVo().inventory, (Ids{6, 0, 42, 5}));
    EXPECT_EQ(User::powerfillerMultiplier(), 1.5);
}

TEST_F(BeforeALevel, AFingerThatWasDownBeforeAPurchaseBeganLiftsWithoutEffect) {
    begin({.points = 20});
    // Both places are taken now, because the purchase changes what is on the screen before the
    // second finger lifts.
    const Point play = StageQuery::texts("PLAY").at(0)->globalBounds().center();
    const Point item = tile(0).globalBounds().center();
    // The second finger goes down on PLAY, and lifts after the first has bought something.
    const std::tuple<int, TouchPhase, Point> touches[] = {
        {2, TouchPhase::Began, play}, {1, TouchPhase::Began, item}, {1, TouchPhase::Ended, item}};
    for (const auto& [finger, phase, place] : touches) {
        game->host().engine().pointer(finger, phase, place);
        game->step();
    }
    EXPECT_EQ(game->message(), "Purchasing...");
    // The finger lifts on PLAY while the purchase is under way, which must not start the level.
    game->host().engine().pointer(2, TouchPhase::Ended, play);
    game->pass(100);
    EXPECT_EQ(game->message(), "");
    EXPECT_EQ(User::userVo().inventory, Ids{0});
    ASSERT_EQ(game->popup(), Pops::INVENTORY);
    EXPECT_TRUE(mode().paused());
    game->tapText("PLAY");
    expectResumedOnce();
}

TEST_F(BeforeALevel, ATreasureHoldsTheLevelUntilItsOverlayCloses) {
    begin({.inventory = {4}});
    touchItem(4);
    // Read while the overlay is open, because the bubble that it showed is compared with the
    // loaded one after it has closed.
    const std::optional<char> won = StageQuery::first<ItemPurchasedPopup>()->wonBubble();
    game->pass(3000);
    EXPECT_TRUE(mode().paused());
    game->tapPicture("Awesome_Button");
    expectResumedOnce();
    EXPECT_EQ(loadedBubble(), won);
}

TEST_F(BeforeALevel, BackToTheWorldAbandonsTheLevelAndGemPacksThereReturnToTheMap) {
    begin({});
    game->tapPicture("buttons/Back_to_World");
    game->waitForPage(Pages::MAP);
    game->pass(3000);
    // Leaving for the map must not send the signal that resumes a level.
    EXPECT_EQ(pauseToggles, 0);

    for (int back = 0; back < 2; ++back) { // Out of the scene, then off the island.
        game->tapPicture("Button Back");
        game->pass(3000);
    }
    game->tapPicture("Plus_Icon");
    game->tapPicture("gems_shop/chest");
    game->pass(100);
    EXPECT_TRUE(game->showsText("You just purchased a\nChest Of Gems"));
    game->tapPicture("Awesome_Button");

    answerSavesWith(REFUSAL);
    game->tapPicture("gems_shop/cup");
    game->pass(100);
    EXPECT_EQ(game->message(), "Error while saving\nClosed for the night");
    // The refusal lies over the thanks for the pack, so it has to be dismissed before the button
    // can be tapped.
    game->dismissMessage();
    game->tapPicture("Awesome_Button");

    game->tapText("DONE");
    EXPECT_EQ(game->popup(), "");
    EXPECT_TRUE(game->showsText("37000"));
}

} // namespace
} // namespace vuzido
