// The shipped levels, played through by touches. `./run autoplay` plays all of them.

#include "driver/AutoPlayer.h"
#include "driver/LevelDriver.h"
#include "game/screens/level/Game.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class AutoPlayTest : public testing::TestWithParam<int> {};

/// The worlds take turns with the characters, and with the first three levels: two cleaners and a compressor.
TEST_P(AutoPlayTest, WinsALevelWithAStar) {
    const int world = GetParam();
    const int turn = world - LevelChoice::TUTORIAL;
    GameDriver game;
    LevelDriver level(game);
    level.open({.world = world, .level = turn % 3, .character = turn % 4});

    const PlayedLevel played = AutoPlayer(game).playLevel();
    EXPECT_TRUE(played.won()) << "after " << played.shots << " shots";
    EXPECT_GE(level.page().level().starsFor(played.score), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, AutoPlayTest,
                         testing::Range(LevelChoice::TUTORIAL, static_cast<int>(Config::WORLDS_NAME.size())),
                         [](const auto& world) {
                             return std::string(world.param < 0 ? "tutorial" : Config::WORLDS_NAME.at(world.param));
                         });

} // namespace
} // namespace vuzido
