/*
 * Plays through the map as a player would: worlds, then scenes, then levels, with locks, stars,
 * coach marks and the way back. The fixture launches the game on a phone before the test body
 * runs; tests then set up progress or debug switches, open the map, and tap their way in. Progress
 * goes to the current character, so the order of setCurrentCharacter and the wins decides who owns
 * the stars. Checks read both the game's state and what is drawn on the stage.
 */
#include "driver/MapSteps.h"
#include "game/data/ConstantesWorlds.h"
#include "game/data/Debug.h"
#include "game/data/Pages.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/map/LevelCircle.h"
#include "game/screens/map/SceneIsland.h"
#include "game/screens/map/Unlocking.h"
#include "game/shell/ST.h"
#include "platform/display/text/TextField.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vuzido {
namespace {

using namespace MapSteps;
using namespace ConstantesTutorial;

constexpr int MOUNTAIN = 10;
constexpr int LION = 0, PANDA = 1;

class WorldMap : public testing::Test {
protected:
    WorldMap() { game.launch(); }

    // Wins every level of one scene for the character who is current at the call. With eight
    // levels, three stars each make 24.
    static void winScene(std::string_view world, int scene, int stars = 1) {
        for (int level = 0; level < Constantes::MAX_LEVELS; ++level) {
            win(world, scene, level, stars);
        }
    }

    /// Stars in the mountain's levels, in order, three a level, so that a larger count only adds to a smaller one.
    static void giveStars(int stars) {
        // For 22 stars, levels 0 to 6 take three each and level 7 the one left over; for 23, level
        // 7 gets two. The running number is split into scene and level, so 100 stars end with one
        // star in scene 4, level 1.
        for (int level = 0; level * Constantes::MAX_STARS < stars; ++level) {
            win("mountain", level / Constantes::MAX_LEVELS, level % Constantes::MAX_LEVELS,
                std::min(stars - level * Constantes::MAX_STARS, Constantes::MAX_STARS));
        }
    }

    /// How much of a meter's bar is filled, from 0 to 1.
    double filled(std::string_view bar) const {
        // The bar's picture keeps its full width; its parent's clip rectangle uncovers a part of
        // it, so the ratio of the two widths is the filled share.
        const DisplayObject& picture = *game.pictures(bar).at(0);
        return picture.parent()->clipRect->width / picture.width();
    }

    static int coachMark() { return TutorialPopup::getInstance().currentStep(); }
    static bool showsCircle() { return StageQuery::first<LevelCircle>() != nullptr; }
    // The scene that the island holds as current, whereas sceneUnderPin measures where the pin is
    // drawn. The cast to a reference throws if the island has no scenes of this kind.
    static int pinnedScene() { return dynamic_cast<SceneIsland&>(island("mountain")).currentScene(); }

    /// The scene nearest to the tip of the pin as it is drawn.
    int sceneUnderPin() const {
        // The tip is the middle of the pin's lower edge. Scene positions are turned into global
        // coordinates first, so that both points share one space. At least one scene must be on
        // the stage, because the nearest one is dereferenced.
        const Rect pin = game.pictures("map/Character_Pin").at(0)->globalBounds();
        const auto distance = [tip = Point{pin.center().x, pin.bottom()}](const Scene* scene) {
            return (scene->parent()->localToGlobal(scene->position()) - tip).length();
        };
        const auto scenes = StageQuery::all<Scene>();
        return (*std::min_element(scenes.begin(), scenes.end(),
                                  [&](auto a, auto b) { return distance(a) < distance(b); }))
            ->id();
    }

    GameDriver game{{.device = HeadlessHost::iPhone()}};
};

TEST_F(WorldMap, ALockedWorldNamesItsPriceUntilOneCharacterHasTheStars) {
    openMap(game);
    EXPECT_EQ(StageQuery::texts("to unlock").size(), 13u);
    EXPECT_TRUE(game.showsText("0/40") && game.showsText("0/120"));
    tapIsland(game, "crystal");
    EXPECT_EQ(coachMark(), LOCKED_WORLD);
    const auto* speech = dynamic_cast<TextField*>(StageQuery::texts("EARN").at(0));
    EXPECT_TRUE(speech->text().find(" 50 ") != std::string::npos && speech->text().ends_with("Cave")) << speech->text();
    EXPECT_EQ(StageQuery::first<Scene>(), nullptr);

    // Lion now has 48 stars and Panda 24. Together they would pass the price of 50, but neither
    // reaches it alone.
    winScene("mountain", 0, 3);
    winScene("mountain", 1, 3);
    User::setCurrentCharacter(PANDA);
    winScene("mountain", 0, 3);
    openMap(game);
    EXPECT_TRUE(island("crystal").isLocked()) << "the characters' stars are not added up";

    User::setCurrentCharacter(LION);
    // These two stars bring Lion from 48 to exactly 50. The map is then opened as Panda, so one
    // character's stars unlock the world for the others too.
    win("mountain", 2, 0, 2);
    User::setCurrentCharacter(PANDA);
    openMap(game);
    EXPECT_EQ(StageQuery::texts("to unlock").size(), 11u);
    tapIsland(game, "crystal");
    EXPECT_TRUE(game.showsText("Crystal Grotto"));
}

TEST_F(WorldMap, LevelsOpenUpToTheFirstThatNobodyHasWon) {
    win("mountain", 0, 0, 3);
    win("mountain", 0, 3, 2);
    User::setCurrentCharacter(PANDA);
    win("mountain", 0, 1, 2);
    User::setCurrentCharacter(LION);

    // Each entry is whether the level is locked, then the current character's stars. Lion has
    // three on level 0; level 1 is open through Panda's win but shows none for Lion; level 2 is
    // the first that nobody has won. Level 3 stays locked and shows no stars, although Lion won
    // two there.
    std::vector<Unlocking::LevelAccess> expected{{false, 3}, {false, 0}, {false, 0}};
    expected.resize(Constantes::MAX_LEVELS, {true, 0});
    EXPECT_EQ(Unlocking::levelsOf(MOUNTAIN, 0), expected);

    openMap(game);
    tapIsland(game, "mountain");
    tapScene(game, 0);
    tapLevel(game, 3);
    EXPECT_EQ(game.page(), Pages::MAP);
    tapLevel(game, 2);
    game.waitForPage(Pages::GAME);
    EXPECT_EQ(levelKey(User::currentWorld(), User::currentScene(), User::currentLevel()), "10_0_2");
}

TEST_F(WorldMap, ScenesOpenByAFinishedPredecessorOrByAnyonesFirstWin) {
    User::setCurrentCharacter(PANDA);
    winScene("mountain", 0);
    win("mountain", 3, 0);
    EXPECT_TRUE(Unlocking::isSceneOpen(MOUNTAIN, 1));

    User::setCurrentCharacter(LION);
    win("mountain", 0, 0, 3);
    win("mountain", 0, 1, 2);
    openMap(game);
    tapIsland(game, "mountain");
    // For Lion, scene 0 is unfinished and scene 1 has no win by anyone, but Panda's win opened
    // scene 3, the furthest open one, where the pin goes.
    EXPECT_EQ(sceneUnderPin(), 3);
    // Only Lion's own stars count: 3 + 2 of the 24 in scene 0 is 20.8%, shown as 21.
    EXPECT_TRUE(game.showsText("21% Complete"));

    tapScene(game, 1);
    EXPECT_EQ(game.message(), "You must complete\nThe Treasure Room\nbefore moving on");
    EXPECT_FALSE(showsCircle());
    game.dismissMessage();

    tapScene(game, 0);
    EXPECT_TRUE(showsCircle());
    EXPECT_EQ(sceneUnderPin(), 0);
}

TEST_F(WorldMap, TheMetersShowAllStarsToWinAndTheWayToTheNextPowerLevel) {
    // Kept aside because the shared total is set to 0 further down and must be put back for later
    // tests.
    const int total = Config::TOTAL_STARS;
    const struct {
        int stars;
        double ofAll, ofBand;
    } cases[] = {
        {0, 0, 0},
        {22, 22.0 / total, 22.0 / 23},
        {23, 23.0 / total, 0},
        {100, 100.0 / total, 13.0 / 93},
    };
    // The cases add to one another's progress in the same game, so their star counts must rise.
    // The first band ends at 23, where the second meter starts again from empty; at 100 it holds
    // 13 of 93, counted from 87.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stars);
        giveStars(expected.stars);
        openMap(game);
        EXPECT_EQ(User::getCurrentCharacter().stars(), expected.stars);
        EXPECT_TRUE(game.showsText(fmt::format("{}/{}", expected.stars, total)));
        EXPECT_NEAR(filled("meters/yellow"), expected.ofAll, 1e-3);
        EXPECT_NEAR(filled("meters/orange"), expected.ofBand, 1e-3);
    }
    EXPECT_TRUE(game.showsText("Level : 1"));

    // A levels document without a level leaves no star to win.
    Config::TOTAL_STARS = 0;
    // With a total of 0 the meter must come out empty, not as the result of a division by zero.
    openMap(game);
    EXPECT_TRUE(game.showsText("100/0"));
    EXPECT_EQ(filled("meters/yellow"), 0);
    Config::TOTAL_STARS = total;
}

TEST_F(WorldMap, ThePinHopsFromSceneToSceneInOneSecond) {
    Debug::UNLOCK_ALL_LEVELS = true;
    openMap(game);
    tapIsland(game, "mountain");
    ASSERT_EQ(sceneUnderPin(), 4);
    auto& scenes = dynamic_cast<SceneIsland&>(island("mountain"));

    // Each move starts where the last one ended: 4 to 1, 1 to 3, then 3 to itself. MAX_SCENES is
    // one past the last index, so that move must leave the pin at 3.
    const struct {
        int to;
        std::vector<int> hops;
    } moves[] = {{1, {3, 2, 1}}, {3, {2, 3}}, {3, {3}}, {Constantes::MAX_SCENES, {3}}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.to);
        scenes.movePin(move.to);
        for (const int hop : move.hops) {
            // The whole move lasts a second however many hops it has: three hops take about 333 ms
            // each, two take 500.
            game.pass(1000.0 / std::ssize(move.hops));
            EXPECT_EQ(sceneUnderPin(), hop);
        }
    }
    EXPECT_EQ(pinnedScene(), 3);
}

TEST_F(WorldMap, BackUndoesOneStepAtATime) {
    openMap(game);
    const Point atRest = island("mountain").getGlobalPosition();
    tapIsland(game, "mountain");
    tapScene(game, 0);
    EXPECT_EQ(coachMark(), SELECT_LVL);

    tapBack(game);
    EXPECT_FALSE(showsCircle());
    EXPECT_EQ(coachMark(), ISLAND);
    tapScene(game, 0);
    EXPECT_TRUE(showsCircle());

    // The first step back closes the circle, the second leaves the island and returns the camera,
    // which must end where it began.
    tapBack(game);
    tapBack(game);
    EXPECT_EQ(coachMark(), TutorialPopup::NO_STEP);
    EXPECT_LT((island("mountain").getGlobalPosition() - atRest).length(), 0.01);

    // Turning back while the camera is still on its way leaves the island usable.
    game.tap(atRest);
    tapBack(game);
    tapIsland(game, "mountain");
    EXPECT_EQ(coachMark(), ISLAND);

    tapBack(game);
    tapBack(game);
    EXPECT_EQ(game.page(), Pages::CHARACTER_SELECTION);
}

TEST_F(WorldMap, EveryIslandSceneAndLevelIsWithinReachOnANarrowPhone) {
    Debug::UNLOCK_ALL_WORLDS = Debug::UNLOCK_ALL_LEVELS = true;
    const auto onScreen = [](const DisplayObject* object) {
        // Uniting the screen with a rectangle leaves it unchanged only if the rectangle lies
        // wholly inside it.
        return ST::screen().united(object->globalBounds()) == ST::screen();
    };
    openMap(game);
    for (const std::string_view key : Config::WORLDS_NAME) {
        SCOPED_TRACE(key);
        tapIsland(game, key);
        EXPECT_EQ(User::currentWorld(), Config::worldIndex(key));
        // Worlds that are not new skip this loop, as their levels appear without a scene being
        // chosen.
        for (int scene = 0; ConstantesWorlds::isNewWorld(key) && scene < Constantes::MAX_SCENES; ++scene) {
            const auto scenes = StageQuery::all<Scene>();
            EXPECT_TRUE(std::all_of(scenes.begin(), scenes.end(), onScreen));
            tapScene(game, scene);
            EXPECT_EQ(User::currentScene(), scene);
            tapBack(game);
        }
        const auto levels = StageQuery::all<SlotLevel>();
        // In a new world the last step back has closed the circle, so no level may be left on the
        // stage; in the others the levels are there at once.
        EXPECT_EQ(levels.empty(), ConstantesWorlds::isNewWorld(key));
        EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), onScreen));
        tapBack(game);
    }
}

TEST_F(WorldMap, AReturnFromALevelOpensWhereThePlayerWas) {
    winScene("mountain", 0);
    winScene("mountain", 1);
    // Scene 0 is set as the last one played although later scenes are open, so the map must follow
    // the player and not the progress.
    User::setCurrentScene(0);
    openMap(game, MapParams{.world = MOUNTAIN});
    EXPECT_TRUE(showsCircle());
    EXPECT_EQ(pinnedScene(), 0);

    openMap(game, MapParams{.world = MOUNTAIN, .allDone = true});
    EXPECT_FALSE(showsCircle());
    // With everything done in scene 0, the pin moves on to scene 1 and the circle stays closed.
    // After scene 4 there is no next scene, so the pin stays there.
    EXPECT_EQ(sceneUnderPin(), 1);

    winScene("mountain", 4);
    openMap(game, MapParams{.world = MOUNTAIN, .allDone = true});
    EXPECT_EQ(sceneUnderPin(), 4);

    win("desert", 0, 0);
    openMap(game, MapParams{.world = Config::worldIndex("desert"), .allDone = true});
    EXPECT_TRUE(showsCircle());

    openMap(game, MapParams{});
    EXPECT_FALSE(showsCircle());
    EXPECT_TRUE(game.showsPicture("Gem_Bar"));
}

TEST_F(WorldMap, TheTutorialLeavesOnlyTheWayToTheFirstLevel) {
    // With everything unlocked, only the tutorial can be what refuses the wrong taps below; each
    // of them must leave the coach mark at its step.
    Debug::UNLOCK_ALL_WORLDS = Debug::UNLOCK_ALL_LEVELS = true;
    openMap(game, MapParams{.tutorial = true});
    EXPECT_FALSE(game.showsPicture("Button Back"));
    tapIsland(game, "volcano");
    EXPECT_EQ(coachMark(), MAP_WELCOME);

    tapIsland(game, "mountain");
    tapScene(game, 1);
    EXPECT_EQ(coachMark(), CHOOSE_SCENE);

    tapScene(game, 0);
    tapLevel(game, 1);
    EXPECT_EQ(coachMark(), CHOOSE_LEVEL);

    tapLevel(game, 0);
    EXPECT_EQ(coachMark(), TutorialPopup::NO_STEP);
    game.waitForPage(Pages::GAME);
    EXPECT_EQ(levelKey(User::currentWorld(), User::currentScene(), User::currentLevel()), "10_0_0");
}

TEST_F(WorldMap, WorldsWithMissingScenesOrLevelsShowWhatTheyHave) {
    Debug::UNLOCK_ALL_WORLDS = Debug::UNLOCK_ALL_LEVELS = true;
    // The mountain keeps two scenes, the second without levels, and the desert keeps none. The
    // player's data is set up again after these changes and before the map opens.
    Config::WORLDS[MOUNTAIN].scenes.resize(2);
    Config::WORLDS[MOUNTAIN].scenes[1].levels.clear();
    Config::WORLDS[Config::worldIndex("desert")].scenes.clear();
    User::initData({}, true);
    openMap(game);
    EXPECT_TRUE(game.showsPicture("barren/Desert"));
    tapIsland(game, "desert");
    tapBack(game);

    tapIsland(game, "mountain");
    EXPECT_EQ(StageQuery::all<Scene>().size(), 2u);
    tapScene(game, 1);
    EXPECT_EQ(StageQuery::first<SlotLevel>(), nullptr);
    tapBack(game);
    EXPECT_EQ(StageQuery::first<Scene>(), nullptr);
}

} // namespace
} // namespace vuzido
