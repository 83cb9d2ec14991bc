// Seeded random play, through the whole game, on boards that have every code.

#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/data/MathUtils.h"
#include "game/player/User.h"
#include "game/screens/level/Game.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace vuzido {
namespace {

// Four boards per screen make up to 1000 shots for each screen size.
constexpr int SHOTS_PER_BOARD = 250;

/// Holes and all, with hidden rows if the board is to descend.
std::string randomLayout(Random& random, int rows) {
    // Codes are picked evenly from this string, so repeating one makes it more frequent: 0 comes
    // eight times as often as 4.
    constexpr std::string_view CODES = "00000000XXXXXXXXXXXXXXXXXXXX4567ABCDEFGHIMNOPQRS88";
    std::string layout;
    for (int i = 0; i < (rows - 5) * Config::GRID_COLS; ++i) {
        layout += random.pick(CODES);
    }
    // The five lowest rows stay empty. A layout of 12 rows has 7 random ones, and one of 30 has
    // 25.
    return layout.append(5 * Config::GRID_COLS, BubbleType::EMPTY);
}

std::set<BubbleRef> bubblesInWindow(const DiamondGrid& grid) {
    std::set<BubbleRef> bubbles;
    for (const Cell cell : grid.cellsWhere([](const CoreBubble&) { return true; })) {
        EXPECT_TRUE(bubbles.insert(grid.getCell(cell)).second) << "a bubble is in two cells";
    }
    return bubbles;
}

void expectOneSpriteForEachBubble(const DiamondGrid& grid) {
    const QJXGridRenderer& renderer = *Locator::RENDERER;
    ASSERT_EQ(renderer.bubbles().size(), bubblesInWindow(grid).size());
    std::set<const QJXBubble*> sprites;
    for (const auto& sprite : renderer.bubbles()) {
        const std::optional<Cell> cell = grid.getCellPos(*sprite->coreBubble());
        ASSERT_TRUE(cell && sprite->onStage() && sprites.insert(sprite.get()).second);
        ASSERT_EQ(sprite->parent()->numChildren(), std::ssize(renderer.bubbles()));
        // A sprite in motion may be anywhere; one at rest must be exactly on its cell.
        ASSERT_TRUE(sprite->moving() || sprite->position() == grid.gridToPixel(*cell));
        ASSERT_EQ(sprite->shownCode(), sprite->code());
    }
    for (const auto& sprite : Locator::LAUNCHER->stack()) {
        // The set is shared with the board's sprites, so one that is both on the board and in the
        // launcher fails here.
        ASSERT_TRUE(sprite->onStage() && sprites.insert(sprite.get()).second);
    }
}

/// The bubbles that a shot leaves, worked out on a copy of the board: each that goes has popped or fallen.
int bubblesAfter(const RegularMode& mode, double degrees) {
    DiamondGrid trial(mode.grid());
    const int before = trial.countBubbles();
    const Cell cell = mode.flightAt(MathUtils::degreeToRadian(degrees)).finish().value();
    const auto ball = CoreBubble::create(Locator::LAUNCHER->current().code());
    const Clearing gone = DestroyerManager::land(trial, ball, cell, {User::getCurrentCharacter().powerLevel}).clearing;
    // The ball itself counts as one more bubble. With 40 before, 3 popped and 2 fallen, 36 must
    // remain, as 36 + 3 + 2 = 41.
    EXPECT_EQ(trial.countBubbles() + std::ssize(gone.popped) + std::ssize(gone.fallen), before + 1);
    return trial.countBubbles();
}

class RandomShotsTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RandomShotsTest, LoseNoBubbleAndNeverJamTheLauncher) {
    const auto [width, height] = GetParam();
    GameDriver game({.device = HeadlessHost::desktop(width, height)});
    LevelDriver level(game);
    // The height is the seed, so each screen has its own sequence of shots, the same on each run.
    Random random(height);

    for (const double downSpeed : {0.0, 0.0, 1.5, 4.0}) {
        const bool descends = downSpeed > 0;
        level.open({.layout = randomLayout(random, descends ? 30 : 12), .downSpeed = downSpeed});
        // Quick play ends a level without popups, so that it can simply start again.
        Config::QUICK_PLAY = true;
        // HasFailure() ends the board at the first failure. It is needed because an ASSERT in a
        // helper leaves just that helper, not this loop.
        for (int shot = 0; shot < SHOTS_PER_BOARD && !HasFailure(); ++shot) {
            SCOPED_TRACE(testing::Message() << "shot " << shot << " at a pace of " << downSpeed);
            if (!level.mode().running()) {
                level.page().nextLevel(Game::RETRY);
                level.skipItems();
            }
            // The character's level and the loaded ball must be settled before the prediction,
            // which reads the power level and the launcher's current code.
            User::switchLevel(random.integer(1, 6));
            if (random.chance(0.25)) {
                level.load(random.pick(BubbleType::SPECIAL));
            }
            const double degrees = random.between(-150, -30);
            // The outcome is worked out in advance just for boards that stand still and hold
            // neither frozen nor paint bubbles. On the others, the count is not compared.
            const bool predictable = !descends && level.grid().getColor(BubbleType::FROZEN).empty() &&
                                     level.grid().getColor(BubbleType::SPECIAL_PAINT).empty();
            // This must come before the shot, as it copies the board and uses the ball about to be
            // fired.
            const int expected = predictable ? bubblesAfter(level.mode(), degrees) : 0;

            level.shoot(degrees);
            if (level.mode().running()) {
                expectOneSpriteForEachBubble(level.grid());
                EXPECT_TRUE(!predictable || level.grid().countBubbles() == expected);
            }
            // A random pause of 1 to 8 steps lets the next shot begin at varying moments, also
            // while sprites are still moving.
            game.step(random.integer(1, 8));
        }
    }
}

// The height names each case and also seeds it, so no two sizes may share one.
INSTANTIATE_TEST_SUITE_P(Screens, RandomShotsTest,
                         testing::Values(std::pair{768, 1024}, std::pair{600, 800}, std::pair{640, 1136},
                                         std::pair{1536, 2048}),
                         [](const auto& size) { return std::to_string(size.param.second); });

} // namespace
} // namespace vuzido
