/*
 * Buys boosts in the shop that opens during a level, and checks the payment, the locks on the
 * tiles and the effect once play resumes. The table of items holds the expected values, and a
 * parameterised test runs through it with gems and again with points. Everything starts with
 * beginAndVisitBird from the fixture, which leaves the shop open and the level paused. Balances
 * are compared in memory, in the stored cookie and on the server.
 */
#include "ShopFixture.h"
#include "game/board/view/Shooter.h"
#include "game/data/BubbleType.h"
#include "game/play/hud/PowerMeter.h"
#include "game/player/Cookie.h"
#include "game/screens/level/Game.h"
#include "game/screens/shop/ItemPurchasedPopup.h"
#include "platform/runtime/Xml.h"

namespace vuzido {
namespace {

using Ids = std::vector<int>;

// What an item should cost and do. The price is in points, and ten times as much in gems. The
// defaults describe a level without boosts, so each row names only what its item changes.
struct Item {
    int id;
    int price;
    // Expected growth of the power meter for one fill. Item 0 multiplies by 1.5, and 5 × 1.5 = 7.5
    // is expected as 7.
    int powerAFill = 5;
    /// One of these is loaded when play resumes.
    std::string_view bubbles = BubbleType::REGULAR;
    int ceilingStopMs = 0;
    bool longGuide = false;
};

constexpr Item ITEMS[] = {
    {.id = 0, .price = 3, .powerAFill = 7},         {.id = 1, .price = 4, .powerAFill = 10},
    {.id = 2, .price = 5, .powerAFill = 12},        {.id = 3, .price = 3, .bubbles = "FGE"},
    {.id = 4, .price = 5, .bubbles = "HBCAD"},      {.id = 5, .price = 15, .bubbles = "G"},
    {.id = 6, .price = 4, .ceilingStopMs = 20'000}, {.id = 7, .price = 8, .ceilingStopMs = 10'000},
    {.id = 8, .price = 6, .longGuide = true},
};

class BoostShop : public ShopFixture {
protected:
    // Collects the ids in the order of the table, which is ascending, so the result can be
    // compared with a plain list.
    static Ids lockedTiles() {
        Ids locked;
        for (const Item& item : ITEMS) {
            if (!tile(item.id).touchable) {
                locked.push_back(item.id);
            }
        }
        return locked;
    }

    void reopen(double playMs = 0) {
        game->tapText("Leave Shop");
        game->pass(playMs);
        visitBird();
    }

    // Reads the balance out of the saved XML, so it shows what was stored and not merely what User
    // holds in memory.
    static int storedGems() { return XmlDocument(Cookie::read("xml").text()).root().child("ge").text().as_int(); }
};

class EveryItem : public BoostShop, public testing::WithParamInterface<std::tuple<Item, bool>> {
protected:
    void expectEffect(const Item& item) {
        EXPECT_TRUE(BubbleType::isIn(item.bubbles, loadedBubble())) << loadedBubble();

        // The guide's dots normally change from one step to the next; with the longer guide they
        // are expected to stay the same.
        const std::vector<Point> dots = StageQuery::first<Shooter>()->dots();
        game->step();
        EXPECT_EQ(StageQuery::first<Shooter>()->dots() == dots, item.longGuide);

        const auto ceiling = [] { return mode().grid().wholeIndex(); };
        const int ceilingBefore = ceiling();
        const double start = gameTime(), power = StageQuery::first<PowerMeter>()->currentPourcent();
        game->pass(2000);
        EXPECT_EQ(StageQuery::first<PowerMeter>()->currentPourcent() - power, item.powerAFill);

        game->waitUntil([&] { return ceiling() != ceilingBefore; }, "the ceiling to move", 30'000);
        // Item 6 stops the ceiling for 20,000 ms, so its next move must fall between 19,500 and
        // 24,000 ms. The upper bound adds the time that one row takes, and the lower one allows
        // 500 ms for play before the measurement began.
        EXPECT_GE(gameTime() - start, item.ceilingStopMs - 500);
        EXPECT_LE(gameTime() - start, item.ceilingStopMs + SECONDS_A_ROW * 1000);
    }
};

// Points are spent on the web, where no session id is stored.
TEST_P(EveryItem, IsPaidForOnceAndActsOnTheLevel) {
    const auto [item, withGems] = GetParam();
    // One gem short of the price forces the payment onto points: item 0 costs 30 gems, so 29 leave
    // only its 3 points.
    const int gems = item.price * 10 - (withGems ? 0 : 1);
    beginAndVisitBird({.gems = gems,
                       .points = 20,
                       .options = {.device = withGems ? HeadlessHost::desktop() : HeadlessHost::webPage(),
                                   .player = Player::Member}});
    touchItem(item.id);
    // The second touch meets a locked tile and must neither charge again nor bring up a message.
    touchItem(item.id);
    EXPECT_EQ(game->message(), "");
    EXPECT_EQ(User::userVo().gems, withGems ? 0 : gems);
    EXPECT_EQ(User::socialPoint(), withGems ? 20 : 20 - item.price);
    EXPECT_EQ(serverPoints(), User::socialPoint());

    const auto* overlay = StageQuery::first<ItemPurchasedPopup>();
    // The length of the set tells the items apart: "FGE" and "HBCAD" are drawn from in an overlay,
    // while the single "G" needs no draw.
    ASSERT_EQ(overlay != nullptr, item.bubbles.size() == 3 || item.bubbles.size() == 5);
    const std::optional<char> shown = overlay ? overlay->wonBubble() : std::nullopt;
    if (overlay) {
        game->pass(3000);
        game->tapPicture("Awesome_Button");
    }
    game->tapText("Leave Shop");
    expectResumedOnce();
    // With an overlay, the bubble it showed must be the one loaded. Without one, the loaded bubble
    // is compared with itself and the line checks nothing.
    EXPECT_EQ(shown.value_or(loadedBubble()), loadedBubble());
    expectEffect(item);
}

INSTANTIATE_TEST_SUITE_P(BoostShop, EveryItem, testing::Combine(testing::ValuesIn(ITEMS), testing::Bool()),
                         [](const auto& run) {
                             // Gives names such as Item3ByGems, made of letters and digits because
                             // GoogleTest accepts no spaces or punctuation there.
                             return "Item" + std::to_string(std::get<Item>(run.param).id) +
                                    (std::get<bool>(run.param) ? "ByGems" : "ByPoints");
                         });

TEST_F(BoostShop, LocksLastAsLongAsTheirItemsAct) {
    beginAndVisitBird({.gems = 1000, .options = {.player = Player::Guest}});
    EXPECT_EQ(lockedTiles(), Ids{});
    for (const int id : {1, 5, 7, 8}) {
        touchItem(id);
    }
    // One power item locks all three of them, 0 to 2, and one ceiling stop locks both, 6 and 7;
    // items 5 and 8 lock only themselves.
    EXPECT_EQ(lockedTiles(), (Ids{0, 1, 2, 5, 6, 7, 8}));
    EXPECT_EQ(storedGems(), 1000 - 40 - 150 - 80 - 60);

    game->tapPicture("Plus_Icon");
    game->tapText("DONE");
    EXPECT_EQ(pauseToggles, 0);
    // The detour through the gem shop frees item 5 alone, and it must not resume the level.
    EXPECT_EQ(lockedTiles(), (Ids{0, 1, 2, 6, 7, 8}));
    game->tapText("Leave Shop");
    expectResumedOnce();

    // Slightly more than the 10,000 ms for which item 7 stops the ceiling, so 6 and 7 are for sale
    // again.
    game->pass(10'500);
    visitBird();
    EXPECT_EQ(lockedTiles(), (Ids{0, 1, 2, 8}));

    game->tapText("Leave Shop");
    Game::current()->nextLevel();
    game->pass(100);
    game->tapText("PLAY");
    visitBird();
    EXPECT_EQ(lockedTiles(), Ids{});
}

TEST_F(BoostShop, SellsNeitherWhatCannotBePaidNorSlowDownsUnderAFixedCeiling) {
    beginAndVisitBird({.gems = 80, .points = 4, .levelType = LevelVO::CLEANER});
    // Item 5 costs 150 gems or 15 points and is out of reach. Items 6 and 7 could be paid for, but
    // they stay locked because this type of level has a fixed ceiling.
    EXPECT_EQ(lockedTiles(), (Ids{5, 6, 7}));

    // A ceiling stop that runs out while playing must not unlock the two items either.
    mode().stopCompressorEffect(100);
    reopen(500);
    EXPECT_EQ(lockedTiles(), (Ids{5, 6, 7}));

    touchItem(8);
    // After item 8, 20 gems and 4 points are left: enough points for items 0, 1 and 3, but not for
    // 2 and 4 at 5 points each.
    EXPECT_EQ(lockedTiles(), (Ids{2, 4, 5, 6, 7, 8}));
}

TEST_F(BoostShop, APaymentThatFailsCostsNothingAndGrantsNothing) {
    beginAndVisitBird({.gems = 30, .points = 20});
    const auto expectFailure = [&](int itemId, const HttpResponse& answer, std::string_view message) {
        SCOPED_TRACE(itemId);
        answerSavesWith(answer);
        touchItem(itemId);
        EXPECT_EQ(game->message(), message);
        game->dismissMessage();
        EXPECT_EQ(User::userVo().gems, 30);
        EXPECT_EQ(storedGems(), 30);
        EXPECT_EQ(User::socialPoint(), 20);
    };
    // With 30 gems, items 0 and 3 are paid for in gems, while 8, 5 and 2 cost more and fall to the
    // 20 points. Both ways of paying therefore fail here.
    expectFailure(0, REFUSAL, "An error occured...");
    expectFailure(8, REFUSAL, "An error occured...");
    expectFailure(5, NO_NETWORK, "An error occured...");
    expectFailure(2, {200, "null"}, "An error occured...");
    EXPECT_EQ(game->message(), "");
    expectFailure(3, NO_NETWORK, "Please check your\nconnection and\nrelaunch the game!");

    EXPECT_EQ(User::powerfillerMultiplier(), 1);
    EXPECT_FALSE(User::longerAimHelp());
    EXPECT_EQ(User::treasureBox(), "");
    EXPECT_EQ(Config::BOUGHT_ITEMS, Ids{});
}

TEST_F(BoostShop, AnAnswerWithoutAnErrorCompletesAPurchase) {
    beginAndVisitBird({.points = 20, .options = {.device = HeadlessHost::webPage(), .player = Player::Member}});
    // No error field and an empty one both count as success.
    answerSavesWith({200, "{}"});
    touchItem(0);
    answerSavesWith({200, R"({"error":""})"});
    touchItem(8);
    EXPECT_EQ(game->message(), "");
    EXPECT_EQ(User::socialPoint(), 20 - 3 - 6);
    EXPECT_EQ(User::powerfillerMultiplier(), 1.5);
    EXPECT_TRUE(User::longerAimHelp());
}

TEST_F(BoostShop, TheTreasureOverlayShieldsTheShopAndMayCloseBeforeItsChestOpens) {
    beginAndVisitBird({.gems = 500});
    touchItem(5);
    game->tap(tile(3));
    game->waitUntil([this] { return game->showsText("You just bought the\nRed Treasure\nand received a"); },
                    "the chest");
    // The overlay lies over the tiles, so this tap buys nothing: 500 - 150 - 30 leaves 320.
    game->tap(tile(0));
    game->tapPicture("Awesome_Button");
    game->pass(3000);
    EXPECT_EQ(User::userVo().gems, 500 - 150 - 30);
    // The bubble drawn from the chest stands first and may vary, so only the G of item 5 behind it
    // is compared.
    EXPECT_EQ(User::treasureBox().substr(1), "G");
}

} // namespace
} // namespace vuzido
