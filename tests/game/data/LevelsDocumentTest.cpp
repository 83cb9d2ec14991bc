/*
 * Checks the reading, writing and installing of the levels document. Text goes through read, which
 * yields nothing when the document is refused; the result can be written back as text or installed
 * into the static Config that the game plays from. The first sample is already in the written form
 * and must survive the round trip unchanged, while the short ones are loosely written to show what
 * is tidied up.
 */
#include "game/data/LevelsDocument.h"

#include "game/data/Config.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The pieces join without line breaks, and the comparison is exact, so spaces, empty attributes
// and escapes all matter here. The sample is also installed below.
constexpr char AS_WRITTEN[] =
    R"(<?xml version="1.0" encoding="utf-8" ?><data><temporary></temporary><tutorial>)"
    R"(<level id="0" speed="12.5" type="a&quot;b" downSpeed="" star1="NaN" star2="0" star3="0" special="" >)"
    R"(<data>0</data></level></tutorial><worlds><world id="0"></world><world id="1"><scene id="0">)"
    R"(<level id="0" speed="20" type="compressor" downSpeed="7.50" star1="100" star2="200" star3="300" special="5,0,2.5,1" >)"
    R"(<data>12?X</data><cut_scenes><cut_scene><speech character="0">"Fish" &amp; &lt;chips&gt; </speech>)"
    R"(<speech character="4">Né</speech><speech character="0"></speech></cut_scene><cut_scene></cut_scene></cut_scenes>)"
    R"(</level></scene></world></worlds></data>)";

// Uses single quotes, ids that match no position and no worlds element around the world, all of
// which read accepts.
std::string withLevel(const std::string& attributes) {
    return "<data><world id='5'><scene id='3'><level id='7' " + attributes + "/></scene></world></data>";
}

TEST(LevelsDocument, ComesBackByteForByte) {
    EXPECT_EQ(LevelsDocument::read(AS_WRITTEN).value().write(), AS_WRITTEN);
}

TEST(LevelsDocument, WritesPositionsAsIdsNumbersInTheirShortestFormAndNoAttributeThatALevelLacks) {
    // The ids 5, 3 and 7 become the positions 0, 0 and 0, 010.0 becomes 10, and a star that is no
    // number is written as NaN.
    EXPECT_THAT(LevelsDocument::read(withLevel("speed='010.0' star2='many'")).value().write(),
                HasSubstr(R"(<world id="0"><scene id="0"><level id="0" speed="10" star2="NaN" ><data></data>)"));
}

TEST(LevelsDocument, BecomesTheGamesFourteenWorlds) {
    LevelsDocument::read(AS_WRITTEN).value().install();

    EXPECT_EQ(Config::TUTORIALS_ZONE.size(), 1u);
    // Three stars for the one level in a world; the tutorial does not count.
    EXPECT_EQ(Config::TOTAL_STARS, 3);
    // The document has two worlds, yet all fourteen are there after installing.
    ASSERT_EQ(Config::WORLDS.size(), 14u);
    EXPECT_EQ(Config::WORLDS[1].name, "artic");
    EXPECT_EQ(Config::WORLDS[13].name, "volcano");

    const LevelVO& level = Config::WORLDS[1].scenes.at(0).levels.at(0);
    EXPECT_EQ(level.downSpeed, 7.5);
    EXPECT_EQ(level.data, "12?X");
    EXPECT_THAT(level.specialRates, ElementsAre(5, 0, 2.5, 1));
    // A threshold is reached by equalling it: 100 points give the first star and 299 still only
    // two.
    EXPECT_THAT((std::vector{level.starsFor(99), level.starsFor(100), level.starsFor(299), level.starsFor(300)}),
                ElementsAre(0, 1, 2, 3));
    // A cut scene without speech is kept, since its place in the list matters.
    ASSERT_EQ(level.cutScenes.size(), 2u);
    EXPECT_EQ(level.cutScenes[0].speech.at(0).speech, "\"Fish\" & <chips> ");
    // The speakers of this scene are 0, 4 and 0, and the one who is not character 0 becomes the
    // interlocutor.
    EXPECT_EQ(level.cutScenes[0].interlocutor, 4);
}

TEST(LevelsDocument, PlaysASpeedThatCouldNeverArriveAtTwenty) {
    // The empty entry leaves the attribute out, and 1e999 is too large for a double. The
    // replacement is made on the way to the game.
    for (const char* speed : {"", "speed='0'", "speed='-4'", "speed='NaN'", "speed='1e999'"}) {
        LevelsDocument::read(withLevel(speed)).value().install();
        EXPECT_EQ(Config::WORLDS[0].scenes.at(0).levels.at(0).speed, 20) << speed;
    }
}

TEST(LevelsDocument, RefusesWhatIsNoLevelsDocument) {
    // The last text is well formed, so the root element has to be checked as well as the syntax.
    for (const char* text : {"", "levels", "<data><worlds>", "<html><body>Not found</body></html>"})
        EXPECT_FALSE(LevelsDocument::read(text)) << text;
}

} // namespace
} // namespace vuzido
