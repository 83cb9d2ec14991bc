/*
 * Checks the three-way merge of levels documents, in which `base` is the common start and `mine`
 * and `theirs` are two edited copies. Each test edits the copies, asks `conflicts` which places
 * need an answer, and passes those places to `merge` as the ones to keep from `mine`. Speeds serve
 * as labels, so a list of them shows which side each level came from.
 */
#include "admin/editor/LevelMerge.h"

#include "admin/editor/ConstantesEditor.h"

#include <gmock/gmock.h>

namespace vuzido::admin {
namespace {

using ConstantesEditor::TEMPORARY;
using ConstantesEditor::TUTORIAL_ZONE;
using LevelMerge::Place;
using testing::ElementsAre;

LevelRecord level(std::string speed) {
    return {.speed = std::move(speed), .data = "1"};
}

/// The speeds of a list, which stand for its levels.
std::vector<std::string> speeds(const std::vector<LevelRecord>& levels) {
    std::vector<std::string> all;
    for (const LevelRecord& one : levels)
        all.push_back(one.speed);
    return all;
}

class LevelMergeTest : public testing::Test {
protected:
    LevelMergeTest() {
        base.tutorial = {level("1"), level("2"), level("3"), level("4")};
        base.worlds = {{.scenes = {{.levels = {level("10")}}, {.levels = {level("20")}}}}};
        // Both sides start equal to `base`, so a test's own edits are the only differences.
        mine = theirs = base;
    }

    LevelsDocument merged(const std::set<Place>& keepMine = {}) const {
        return LevelMerge::merge(base, mine, theirs, keepMine);
    }

    LevelsDocument base, mine, theirs;
};

TEST_F(LevelMergeTest, EachLevelComesFromTheSideThatChangedIt) {
    mine.tutorial[0].speed = "11";                         // only here
    theirs.tutorial[1].threshold1 = "500";                 // only there
    mine.tutorial[2].data = theirs.tutorial[2].data = "2"; // alike on both sides
    theirs.worlds[0].scenes[1].levels[0].speed = "21";
    mine.temporary = {level("30")};                                   // a level added here
    theirs.worlds.push_back({.scenes = {{.levels = {level("40")}}}}); // a world added there

    EXPECT_THAT(LevelMerge::conflicts(base, mine, theirs), testing::IsEmpty());
    const LevelsDocument result = merged();
    EXPECT_THAT(speeds(result.tutorial), ElementsAre("11", "2", "3", "4"));
    EXPECT_EQ(result.tutorial[1].threshold1, "500");
    EXPECT_EQ(result.tutorial[2].data, "2");
    EXPECT_THAT(speeds(result.temporary), ElementsAre("30"));
    ASSERT_EQ(result.worlds.size(), 2u);
    EXPECT_THAT(speeds(result.worlds[0].scenes[1].levels), ElementsAre("21"));
    EXPECT_THAT(speeds(result.worlds[1].scenes[0].levels), ElementsAre("40"));
    // The level changed alike on both sides is listed here although it is no conflict: this
    // compares one side with `base` and knows nothing of the other. A place is world, scene and
    // level, counted from zero.
    EXPECT_THAT(LevelMerge::changed(base, mine),
                ElementsAre(Place{TUTORIAL_ZONE, 0, 0}, Place{TUTORIAL_ZONE, 0, 2}, Place{TEMPORARY, 0, 0}));
}

TEST_F(LevelMergeTest, OnlyALevelChangedOnBothSidesInTwoWaysIsAskedAboutAndTheAnswerPicksIt) {
    mine.tutorial[1].speed = "12";
    theirs.tutorial[1].speed = "22";
    // The sides touch different fields of level 4, and that is still a conflict, because a level
    // is taken whole from one side and its fields are not mixed.
    mine.tutorial[3].cutScenes = {CutSceneVO{}};
    theirs.tutorial[3].data = "5";
    // Both added a level of their own at the end of the same scene.
    mine.worlds[0].scenes[0].levels.push_back(level("13"));
    theirs.worlds[0].scenes[0].levels.push_back(level("23"));

    const std::vector<Place> asked = LevelMerge::conflicts(base, mine, theirs);
    EXPECT_THAT(asked, ElementsAre(Place{TUTORIAL_ZONE, 0, 1}, Place{TUTORIAL_ZONE, 0, 3}, Place{0, 0, 1}));
    // Without an answer the conflicting level comes from `theirs`.
    EXPECT_THAT(speeds(merged().tutorial), ElementsAre("1", "22", "3", "4"));
    EXPECT_EQ(merged().tutorial[3].data, "5");
    const LevelsDocument kept = merged({asked.begin(), asked.end()});
    EXPECT_THAT(speeds(kept.tutorial), ElementsAre("1", "12", "3", "4"));
    EXPECT_EQ(kept.tutorial[3].cutScenes.size(), 1u);
    EXPECT_THAT(speeds(kept.worlds[0].scenes[0].levels), ElementsAre("10", "13"));
}

TEST_F(LevelMergeTest, LevelsAreAlikeWhenTheyAreWrittenAlike) {
    LevelRecord lacking = level("0");
    lacking.absent = {"speed"};
    // The speed is marked absent in both records and is not written, so the differing values do
    // not count. Once the mark is cleared, speed="20" would be written and the levels differ.
    LevelRecord shown = lacking;
    shown.speed = "20"; // as the panel shows what the game plays
    EXPECT_TRUE(LevelMerge::same(lacking, shown));
    shown.absent.clear();
    EXPECT_FALSE(LevelMerge::same(lacking, shown));
    LevelRecord moved = level("1");
    moved.id = 7; // ids are positions, and are written as such
    EXPECT_TRUE(LevelMerge::same(level("1"), moved));
}

} // namespace
} // namespace vuzido::admin
