/*
 * Checks the rules that turn recorded wins into stars, power levels and open worlds, and the
 * record of tutorial steps. Wins go in as character, world, scene, level and stars, and are kept
 * both per character and as "world_scene_level" keys.
 */
#include "game/player/Progress.h"

#include "game/player/SmallGame.h"
#include "support/BareHost.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using testing::ElementsAre;

TEST(Progress, PowerLevelsBeginAtTheirMarks) {
    // The pairs sit on both sides of a mark: 22 stars are still level 1, 23 are level 2.
    for (const auto& [stars, level] :
         {std::pair{0, 1}, {22, 1}, {23, 2}, {86, 2}, {87, 3}, {179, 3}, {180, 4}, {299, 4}, {300, 5}})
        EXPECT_EQ(Progress::powerLevelFor(stars), level) << stars;
}

TEST(Progress, KeepsTheBestStarsAndForgetsAStarlessWinAtTheNextLoad) {
    const BareHost host;
    installSmallGame();
    Progress progress;
    progress.recordWin(1, 0, 1, 0, 3);
    progress.recordWin(1, 0, 1, 0, 1);
    progress.recordWin(1, 0, 0, 2, 0);

    EXPECT_EQ(progress.characters[1].starsOn(0, 1, 0), 3);
    EXPECT_EQ(progress.characters[0].stars(), 0);
    EXPECT_THAT(progress.wonLevels, ElementsAre("0_1_0", "0_0_2"));
    // Rebuilds the keys from the stars, so the win with 0 stars drops out.
    progress.deriveFromStars();
    EXPECT_THAT(progress.wonLevels, ElementsAre("0_1_0"));
}

TEST(Progress, AWorldOpensByOneCharactersStarsOrByItsFirstLevel) {
    constexpr int CRYSTAL = 3; // Takes 50 stars.
    constexpr int MOUNTAIN = 10;
    const BareHost host;
    Config::WORLDS.assign(14, {.scenes = {{0, std::vector<LevelVO>(25)}}});
    Progress progress;
    EXPECT_TRUE(progress.isWorldOpen(MOUNTAIN, 0));
    EXPECT_FALSE(progress.isWorldOpen(14, 0));

    // Two characters reach 24 x 2 = 48 stars each. Their 96 together must not open a world that
    // takes 50 from one.
    for (int level = 0; level < 24; ++level) {
        progress.recordWin(1, MOUNTAIN, 0, level, 2);
        progress.recordWin(2, MOUNTAIN, 0, level, 2);
    }
    progress.recordWin(3, CRYSTAL, 0, 0, 1);
    EXPECT_FALSE(progress.isWorldOpen(CRYSTAL, 0));
    EXPECT_TRUE(progress.isWorldOpen(CRYSTAL, 3));

    // Brings character 2 to 50, which opens the world for character 0 too.
    progress.recordWin(2, MOUNTAIN, 0, 24, 2);
    EXPECT_TRUE(progress.isWorldOpen(CRYSTAL, 0));
}

TEST(TutorialProgress, SkippingLeavesOnlyTheMapsStepsToBeSeen) {
    TutorialProgress tutorial;
    // The -1 is ignored and the second 4 adds nothing.
    for (const int step : {-1, 4, 4})
        tutorial.markSeen(step);
    tutorial.markGemsGiven(2);
    EXPECT_THAT(tutorial.steps, ElementsAre(4));
    EXPECT_TRUE(tutorial.gemsGiven(2));
    EXPECT_FALSE(tutorial.gemsGiven(1));

    tutorial.leaveZone(true);
    EXPECT_TRUE(tutorial.wasSeen(15));
    EXPECT_FALSE(tutorial.wasSeen(16));
    EXPECT_FALSE(tutorial.gemsGiven(2));
}

} // namespace
} // namespace vuzido
