/*
 * Plays whole levels through GameDriver and LevelDriver on a simulated clock and checks scores,
 * aiming, timers, the descent and the ceiling. A test opens a layout of ten-character rows, loads
 * a ball by its code letter, shoots it and moves time on with step(), pass() or waitUntil(), then
 * reads the grid, the launcher or the HUD. Much of the state sits in the globals User, Config,
 * Locator and HUD, which the tests touch after open(), when a level stands behind them.
 */
#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/board/view/Borders.h"
#include "game/board/view/Shooter.h"
#include "game/play/hud/HUD.h"
#include "game/player/ConstantesShop.h"
#include "game/player/User.h"
#include "game/shell/ST.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class RegularModeTest : public testing::Test {
protected:
    // The default downSpeed of 0 keeps the timed descent out of tests about something else.
    void open(const std::vector<std::string_view>& rows, double downSpeed = 0) {
        level.open({.layout = LevelDriver::rows(rows), .downSpeed = downSpeed});
    }

    // Gives the launcher's balls as letters, with the next one to be shot in front.
    static std::string queue() {
        std::string codes;
        for (const auto& bubble : Locator::LAUNCHER->stack()) {
            codes += bubble->code();
        }
        return codes;
    }

    void shoot(char code, Cell cell, int rebounds = 0) {
        level.load(code);
        level.shootAt(cell, rebounds);
    }

    // Must stay above the level, which is constructed from it and destroyed before it.
    GameDriver game;
    LevelDriver level{game};
};

TEST_F(RegularModeTest, ScoresWallsPopsAndFallsThenWins) {
    open({"1100002233", "0000000400", "0000004400"});
    // Completes three 1s after one rebound: 100 for the wall and 10 for each popped bubble. The
    // board then has no 1 left, so the queue must not offer one.
    shoot('1', {2, 0}, 1);
    EXPECT_EQ(level.score(), 100 + 30);
    EXPECT_EQ(queue().find('1'), std::string::npos);

    User::setLongerAimHelp(true);
    // Pops three 2s for 30 and drops the three 4s below them for 16 each, 48 in sum. With the
    // longer aim help on, the rebound adds no 100.
    shoot('2', {5, 0}, 1);
    EXPECT_EQ(level.score(), 130 + 30 + 48);
    EXPECT_TRUE(level.mode().running());

    // Three bubbles pay 60 this time, twice the first pop's 30, and the board is empty; the win is
    // read one step later.
    shoot('3', {7, 0});
    EXPECT_EQ(level.score(), 208 + 60);
    game.step();
    EXPECT_FALSE(level.mode().running());
    EXPECT_TRUE(level.mode().win());
}

TEST_F(RegularModeTest, ATouchBelowTheLauncherPullsTheAimBack) {
    open({"1111111111"});
    // A touch 60 to the left has to swing the guide to the right, as if the ball were drawn back
    // on a sling.
    game.host().hover({ah() / 2 - 60, 1010});
    const auto& dots = StageQuery::first<Shooter>()->dots();
    EXPECT_GT(dots.back().x, dots.front().x + 100);
}

TEST_F(RegularModeTest, TheGuideEndsAtTheWallOrWithBinocularsWhereTheBallLands) {
    open({"1111111111"});
    level.aim(-40);
    // Held by reference, so the same name shows the longer guide after the step below.
    const auto& dots = StageQuery::first<Shooter>()->dots();
    EXPECT_GT(dots.back().x, 8.5 * Config::CELL_SIZE);
    EXPECT_GT(dots.back().y, 9 * Config::CELL_SIZE);

    User::setLongerAimHelp(true);
    game.step();
    const Cell promised = level.grid().pixelToGrid(dots.back() + Point{0, Config::CELL_SIZE});
    // A 2 among 1s pops nothing, so it is still in its cell when the grid is read.
    level.load('2');
    level.shoot(-40);
    EXPECT_EQ(level.grid().codeAt(promised), '2');
}

TEST_F(RegularModeTest, TheSeatsSwapAndLoadOnlyWhileABallIsReady) {
    open({"1212121212"});
    // Filling at 20 times the usual rate gets the power full within the 4000 ms.
    User::setPowerfillerMultiplier(20);
    game.pass(4000);
    Locator::LAUNCHER->updateStack("12");
    game.tap(Locator::LAUNCHER->globalSwapBubblePosition());
    EXPECT_EQ(queue().substr(0, 2), "21");

    // With the ball in flight, neither tap may count: the 1 stays next and the power stays full.
    // The box "EG" then goes in letter by letter at the front, giving G, E, 1.
    level.fire(-90);
    game.tap(Locator::LAUNCHER->globalSwapBubblePosition());
    game.tap(Locator::LAUNCHER->globalSpecialBubblePosition());
    User::updateTreasureBox("EG");
    game.pass(1000);
    EXPECT_EQ(queue().substr(0, 3), "GE1");
    EXPECT_TRUE(HUD::getInstance().isPowerFull());

    // With a ball ready the same tap works: A takes the place of G and the power is spent.
    game.tap(Locator::LAUNCHER->globalSpecialBubblePosition());
    EXPECT_EQ(queue().substr(0, 3), "AE1");
    EXPECT_FALSE(HUD::getInstance().isPowerFull());
}

TEST_F(RegularModeTest, ACountdownWaitsForAPauseAndEndsWithItsBubble) {
    open({"1111111111", "0Q00000000"});
    // The countdown runs for 50 s of play: 30 + 19.5 leaves it running, 0.6 more ends it, and the
    // 60 s of pause do not count.
    game.pass(30'000);
    HUD::getInstance().pause();
    game.pass(60'000);
    HUD::getInstance().resume();
    game.pass(19'500);
    EXPECT_TRUE(level.mode().running());
    game.pass(600);
    EXPECT_FALSE(level.mode().running());
    EXPECT_FALSE(level.mode().win());

    game.pass(2100);
    game.tapPicture("lose/Try_Again_Button");
    level.skipItems();
    // Lands beside the Q at {1, 1} and takes it out, so 55 s pass without a loss.
    shoot('E', {2, 1});
    game.pass(55'000);
    EXPECT_TRUE(level.mode().running());
}

TEST_F(RegularModeTest, StopsHoldTheDescentWhichLosesBelowTheLine) {
    open({"1111111111"}, 1);
    shoot('H', {5, 1});
    const int stoppedAt = level.grid().getLowestBubbles();
    game.pass(9900);
    EXPECT_EQ(level.grid().getLowestBubbles(), stoppedAt);

    Config::BOUGHT_ITEMS = {0, ConstantesShop::SLOW_BUBBLES_ITEM};
    // Takes over as the first stop is about to run out and holds the board for 20 s more, hence
    // the check at 19.9 s.
    ConstantesShop::applyItem(ConstantesShop::SLOW_BUBBLES_ITEM);
    game.pass(19'900);
    EXPECT_EQ(level.grid().getLowestBubbles(), stoppedAt);

    game.waitUntil([&] { return !level.mode().running(); }, "the loss");
    game.pass(300);
    EXPECT_EQ(Locator::RENDERER->bubbles().front()->y, level.grid().gridToPixel({0, 13}).y);
    // The slow item is struck off the bought items, while the 0 stays.
    EXPECT_EQ(Config::BOUGHT_ITEMS, std::vector{0});
}

TEST_F(RegularModeTest, ABallIsLostThroughAHiddenCeiling) {
    // The literals join into 40 characters, four rows above the window, so the ceiling is out of
    // sight.
    const std::string hidden = "1111111111"
                               "0111111111"
                               "1000000000"
                               "0100000000";
    level.open({.layout = hidden + LevelDriver::rows({"1000000000"}), .downSpeed = 1});
    // Holds the descent for longer than the 2 s of flight, or the ceiling could come into view.
    level.mode().stopCompressorEffect(5000);
    const int before = level.grid().countBubbles();
    level.shoot(-90);
    game.pass(2000);
    EXPECT_EQ(level.grid().countBubbles(), before);
}

TEST_F(RegularModeTest, ACeilingThatHasComeIntoViewCatchesTheBallHoweverFastItCame) {
    // A pushed descent and a timed one, a few frames apart, bring the ceiling in.
    const std::string hidden = std::string(20, '0') + "1000000000"
                                                      "0100000000";
    level.open({.layout = hidden + LevelDriver::rows({"1000000000", "0100000000", "1000000000", "0100000000",
                                                      "1000000000", "0100000000", "1000000000"}),
                .downSpeed = 1.5});
    game.pass(1300);
    Locator::GRID->removeBubbles({{0, 6}});
    game.pass(300);
    // Stops the test here if the ceiling is not in yet, since the flight below would prove
    // nothing.
    ASSERT_EQ(level.grid().ceilingRow(), 0);
    EXPECT_TRUE(level.mode().flightAt(-1.5).finish());
}

TEST_F(RegularModeTest, TheCeilingSitsOnTheFirstRowAndComesDownWithTheBoard) {
    const auto ceiling = [] { return StageQuery::first<Borders>()->top().y; };
    open({"0000000000", "0000000000", "1111111111"});
    // The cell's size is known once the game has measured its screen.
    const double step = 0.85 * Config::CELL_SIZE;
    // Where the ceiling rests with its first row at the top of the window; each row up or down
    // moves it by 0.85 of a cell.
    const double rest = -Config::CELL_SIZE - asw(35);
    EXPECT_DOUBLE_EQ(ceiling(), rest + 2 * step);

    // Two rows with bubbles wait above the window.
    level.open({.layout = "1111111111"
                          "0111111111" +
                          LevelDriver::rows({"1111111111"}),
                .downSpeed = 1});
    EXPECT_DOUBLE_EQ(StageQuery::first<Borders>()->top().x, asw(-35));
    for (const double expected : {rest - 2 * step, rest - step, rest, rest + step}) {
        EXPECT_NEAR(ceiling(), expected, 1e-9);
        const int row = level.grid().wholeIndex();
        game.waitUntil([&] { return level.grid().wholeIndex() < row; }, "a descent");
        // Lets the slide finish before the next position is compared.
        game.pass(300);
    }
}

TEST_F(RegularModeTest, FrostEndsWithItsLevel) {
    open({"1111111111"});
    shoot('B', {5, 1});
    game.pass(5100);
    EXPECT_EQ(level.grid().getColor('R').size(), 2);
    level.lose();
    // Whatever the frost had still to do must not reach the board once the level is lost.
    game.pass(20'000);
    EXPECT_EQ(level.grid().getColor('R').size(), 2);
}

TEST(DevelopmentKeysTest, WorkInADevelopmentBuildOnlyAndNeverOnAPhone) {
    const struct {
        DeviceFacts device;
        bool dev, work;
    } cases[] = {{HeadlessHost::webPage(), true, true},
                 {HeadlessHost::desktop(), true, true},
                 {HeadlessHost::desktop(), false, false},
                 {HeadlessHost::android(), true, false}};
    for (const auto& [device, dev, work] : cases) {
        GameDriver game({.device = device, .player = Player::Member, .dev = dev});
        // The driver is a temporary, but the opened level lives on in the game.
        LevelDriver(game).open();
        game.host().key({'F'});
        game.host().key({'4'});
        EXPECT_EQ(Locator::LAUNCHER->current().code() == BubbleType::SPECIAL_BOMB, work);
        EXPECT_EQ(User::getCurrentCharacter().powerLevel, work ? 4 : 1);
    }
}

} // namespace
} // namespace vuzido
