/*
 * Shoots balls at small boards and checks where they end. A flight runs over the fixture's grid
 * from a launcher's muzzle, either to its end with finish or one step at a time, and then gives up
 * its cell, rebounds or state. Other cases drive the launcher, the mover and the collider on their
 * own. Screen scale, cell size and ball speed are static, so a test sets them before it builds a
 * board or launches a ball.
 */
#include "game/board/model/Flight.h"
#include "game/board/Boards.h"
#include "game/board/model/Launcher.h"
#include "game/data/MathUtils.h"

namespace vuzido {
namespace {

using MathUtils::degreeToRadian;

class FlightTest : public BoardTest {
protected:
    // Muzzle and direction must share one angle, or the ball would not leave along the barrel.
    Flight flightAt(double degrees, bool fixOnTop = true) const {
        return {grid, fixOnTop, Launcher().muzzle(degreeToRadian(degrees)), degreeToRadian(degrees)};
    }
};

TEST_F(FlightTest, TheLauncherAimsWithinItsLimits) {
    Launcher launcher;
    // Angles stay between -150 and -30 degrees: {100, -20} points at about -11 and is held at -30.
    // Just below the level on the left ends at the right-hand limit, exactly level at the
    // left-hand one.
    const std::pair<Point, double> aims[]{
        {{0, -100}, -90}, {{100, -20}, -30}, {{-100, 1}, -30}, {{-50, -50}, -135}, {{-100, 0}, -150}};
    for (const auto& [offset, degrees] : aims) {
        launcher.lookAt(launcher.position + offset);
        EXPECT_NEAR(launcher.getAngle(), degreeToRadian(degrees), 1e-9);
    }
    launcher.heldUpright = true;
    EXPECT_NEAR(launcher.getAngle(), degreeToRadian(-90), 1e-9);
}

TEST_F(FlightTest, TheLauncherDealsByTheLevelsRates) {
    build({"4444400000"});
    // The four rates stand for E, G, F and H in that order, and the first at 100 wins. With no
    // rates, zeros or a list of three, the colour comes from the board, where 4 is the only one.
    const std::pair<std::vector<double>, char> deals[]{{{}, '4'},
                                                       {{0, 0, 0, 0}, '4'},
                                                       {{100, 100, 100}, '4'},
                                                       {{100, 100, 0, 0}, 'E'},
                                                       {{0, 100, 100, 0}, 'G'},
                                                       {{0, 0, 100, 100}, 'F'},
                                                       {{0, 0, 0, 100}, 'H'}};
    for (const auto& [rates, code] : deals) {
        Launcher launcher;
        launcher.specialRates = rates;
        launcher.newBall(grid);
        // A new ball takes the front of the queue as current and refills the back, so the queue
        // stays at six.
        const BubbleRef second = launcher.next.front();
        launcher.newBall(grid);
        EXPECT_EQ(launcher.current, second);
        EXPECT_EQ(launcher.next.size(), 6);
        EXPECT_EQ(launcher.next.back()->color, code);
    }
}

TEST_F(FlightTest, AFrameCoversTheSubStepsOfItsSpeed) {
    for (const auto& [speed, distance] : {std::pair{20, 25}, {10, 12}, {30, 32}}) {
        Config::BALL_SPEED = speed;
        BubbleMover mover;
        mover.launch({200, 500}, degreeToRadian(-90));
        mover.step();
        EXPECT_NEAR(mover.position().y, 500 - distance, 1e-9);
    }

    Config::BALL_SPEED = 20;
    const Point start{Config::CELL_SIZE / 2 + 3, 500};
    BubbleMover mover;
    mover.launch(start, degreeToRadian(-120));
    EXPECT_EQ(mover.step(), 1);
    // At -120 degrees a frame of 25 pixels goes 12.5 across. The wall is 3 pixels away, and the
    // ball is set exactly on its line, half a cell in, before it turns back.
    EXPECT_EQ(mover.history()[2].x, Config::CELL_SIZE / 2);
    EXPECT_NEAR(mover.position().x, start.x + 12.5, 1e-9);
}

TEST_F(FlightTest, AReboundCountsOnceOnEveryScreen) {
    for (const int longSide : {800, 1024, 1136, 2048}) {
        useScreen(longSide * 3 / 4, longSide);
        build({"1000000000"});
        // A wall touch counted in two successive sub-steps would show as 2 at some angle, hence
        // the fine sweep on several scales.
        for (double degrees = -65; degrees < -55; degrees += 0.1) {
            Flight flight = flightAt(degrees);
            EXPECT_TRUE(flight.finish());
            EXPECT_EQ(flight.wallRebounds(), 1) << longSide << ' ' << degrees;
        }
    }
}

TEST_F(FlightTest, TheCeilingCatchesABallOrLetsItThrough) {
    build({"0000000000", "0000000000", "1000000000"});
    // The only bubble is five columns away, so the ceiling stops this ball, and it does so in row
    // 2, below the empty rows.
    EXPECT_EQ(flightAt(-88).finish(), (Cell{5, 2}));

    Flight lost = flightAt(-88, false);
    EXPECT_FALSE(lost.finish());
    // Turning the ceiling on again does not bring back a ball that has already left.
    lost.collider.fixOnTop = true;
    EXPECT_EQ(lost.step(), Flight::State::Lost);
}

TEST_F(FlightTest, ABallMayGrazeABubbleByTenPixels) {
    build({"1111111111", "0000010000", "0000010000", "0000010000"});
    const BubbleCollider collider(grid);
    const auto hitsAt = [&](double distance) {
        return collider.check(std::array{grid.gridToPixel({5, 3}) - Point{distance, 0}});
    };
    // Distances are between centres: with a cell of 51.3 pixels, 41.2 is a hit and 41.4 a miss.
    EXPECT_TRUE(hitsAt(Config::CELL_SIZE - 10.1));
    EXPECT_FALSE(hitsAt(Config::CELL_SIZE - 9.9));
}

} // namespace
} // namespace vuzido
