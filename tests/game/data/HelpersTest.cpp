/*
 * Pins down the edge cases of the small helpers: number and time texts, version order, duplicate
 * points, bound arguments, scene names, geometry and seeded draws. Most cases are tables of an
 * input and its expected result, and the helpers are called directly, with no fixture. The random
 * cases are the exception: they share one static generator, so each one resets or seeds it before
 * drawing, and its results depend on the order of the calls.
 */
#include "game/data/BubbleType.h"
#include "game/data/ClockUtils.h"
#include "game/data/ConstantesScenes.h"
#include "game/data/Delegate.h"
#include "game/data/MathUtils.h"
#include "game/data/NumberUtils.h"
#include "game/data/RandomManager.h"
#include "game/data/Tools.h"

#include <gmock/gmock.h>

#include <set>

namespace vuzido {
namespace {

using testing::ElementsAre;

TEST(NumberTexts, KeepTheSignInFront) {
    using namespace NumberUtils;
    // The width counts the sign, so -5 in three places is -05, and a number that is too long is
    // not cut. Separators go in before the decimal point only. 3725.9 seconds drop their fraction
    // and give 62 minutes and 5 seconds in the first format, which never turns minutes into hours.
    // The other shows hours only when there are some, and lets them grow past two digits.
    const std::pair<std::string, const char*> cases[] = {
        {numberFormat(7, 2), "07"},
        {numberFormat(1234567, 6), "1234567"},
        {numberFormat(-5, 3), "-05"},
        {addSeperator(123), "123"},
        {addSeperator(-123), "-123"},
        {addSeperator(1234567, ","), "1,234,567"},
        {addSeperator(-1234.5678), "-1 234.5678"},
        {ClockUtils::secondToTime(3725.9), "62 : 05"},
        {ClockUtils::convertToHHMMSS(0), "00:00"},
        {ClockUtils::convertToHHMMSS(3725.9), "01:02:05"},
        {ClockUtils::convertToHHMMSS(360000), "100:00:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // The value behaves as if rounded to a whole number first and then cut to hundreds: 12399.5
    // becomes 12400, while 12399.4 becomes 12399 and drops to 12300.
    EXPECT_EQ(NumberUtils::round(12399.5, 2), 12400);
    EXPECT_EQ(NumberUtils::round(12399.4, 2), 12300);
}

TEST(Versions, ComparePartByPart) {
    using Tools::formatVersion;
    // Missing parts count as zero, and parts compare as numbers, so 10 comes after 4. A part that
    // is no number puts the whole version below even 0.1.
    EXPECT_EQ(formatVersion("2"), formatVersion("2.0.0"));
    EXPECT_LT(formatVersion("1.6.4"), formatVersion("1.6.10"));
    EXPECT_LT(formatVersion("1.6.10"), formatVersion("1.7"));
    EXPECT_LT(formatVersion("1.7"), formatVersion("1.7.0.1"));
    EXPECT_LT(formatVersion("2.soon"), formatVersion("0.1"));
}

TEST(Helpers, KeepTheOrderOfPointsAndArguments) {
    // The duplicates are not all side by side, so comparing neighbours would not find them. The
    // first of each point stays in its place.
    std::vector<Point> points{{1, 2}, {1, 2}, {2, 1}, {1, 2}, {3, 3}, {2, 1}};
    Tools::clearDuplicatePoints(points);
    EXPECT_THAT(points, ElementsAre(Point{1, 2}, Point{2, 1}, Point{3, 3}));

    // The argument of the call comes before the bound one: 10 - 3, not 3 - 10.
    EXPECT_EQ(Delegate::create(std::minus<>(), 3)(10), 7);
}

TEST(SceneNames, NameTheirBackdrops) {
    using namespace ConstantesScenes;
    EXPECT_EQ(formatSceneName(sceneName("pirate", 0), true), "Castles Hiding_background");
    // A scene number past the end and an unknown world both give an empty name and do not throw.
    EXPECT_EQ(sceneName("pirate", 5), "");
    EXPECT_EQ(sceneName("space", 0), "");
}

TEST(Geometry, BringsAnglesIntoRange) {
    using namespace MathUtils;
    // Adding 360 to -1e-20 rounds to exactly 360 in a double, which must still come out as 0 to
    // stay below a full turn.
    for (const auto& [angle, expected] : {std::pair{-90.0, 270.0}, {720, 0}, {-1e-20, 0}})
        EXPECT_EQ(formatAngle(angle), expected);
    // A half turn is equally short both ways and keeps the sign that it came with.
    for (const auto& [difference, expected] : {std::pair{-340, 20}, {340, -20}, {180, 180}, {-180, -180}, {540, 180}})
        EXPECT_EQ(getShortestDifferenceBetweenAngles(difference, 0), expected);
}

TEST(Geometry, FindsIntersectionsUpToTheEdge) {
    using namespace MathUtils;
    // The nearest corner is {10, 10}, 3 and 4 away, so the distance is exactly the radius of 5,
    // and touching counts.
    EXPECT_TRUE(circleIntersectsRectangle({0, 0, 10, 10}, {13, 14}, 5));
    EXPECT_FALSE(circleIntersectsRectangle({0, 0, 10, 10}, {14, 14}, 5));

    EXPECT_TRUE(circleIntersectsSegment({0, 0}, {10, 0}, {5, 2}, 2));
    EXPECT_FALSE(circleIntersectsSegment({0, 0}, {10, 0}, {5, 3}, 2));
    // The circle lies beyond the end of the segment and touches its end point, which counts unless
    // the last argument is false.
    EXPECT_TRUE(circleIntersectsSegment({0, 0}, {10, 0}, {12, 0}, 2));
    EXPECT_FALSE(circleIntersectsSegment({0, 0}, {10, 0}, {12, 0}, 2, false));
    // A segment without length has no direction to project on and must be treated as a point, here
    // about 1.41 away.
    EXPECT_TRUE(circleIntersectsSegment({1, 1}, {1, 1}, {0, 0}, 2));

    // A shared end point is an intersection, but parallel segments have none, even when they
    // overlap.
    EXPECT_TRUE(segmentIntersectsSegment({0, 0}, {4, 4}, {0, 8}, {4, 4}));
    EXPECT_FALSE(segmentIntersectsSegment({0, 0}, {4, 4}, {0, 8}, {3, 5}));
    EXPECT_FALSE(segmentIntersectsSegment({0, 0}, {4, 0}, {2, 0}, {6, 0}));
}

TEST(SeededRandom, RefusesToDrawUnseededAndRepeatsForASeed) {
    const std::string cards = "abcdefgh";
    RandomManager::reset();
    // One letter needs no draw, so it passes without a seed; eight letters do need one and throw.
    EXPECT_EQ(RandomManager::shuffleArray(std::string("a")), "a");
    EXPECT_THROW(RandomManager::shuffleArray(cards), std::logic_error);

    RandomManager::setSeed(42);
    const std::string shuffled = RandomManager::shuffleArray(cards);
    EXPECT_NE(shuffled, cards);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(cards));
    RandomManager::setSeed(32);
    // The step from seed 32 leads to the same order as seed 42.
    RandomManager::nextSeed();
    EXPECT_EQ(RandomManager::shuffleArray(cards), shuffled);
}

TEST(SeededRandom, DrawsExactlyTheFirstLaunchableCodes) {
    RandomManager::setSeed(42);
    // The set sorts its characters, so these strings show which codes can come up, not their order
    // in the launch list: the eighth code is E, not A. A count beyond the list gives all 17.
    for (const auto& [colors, codes] : {std::pair{3, "123"}, {8, "1234567E"}, {99, "1234567ABCDEFGHRS"}}) {
        std::set<char> drawn;
        for (int draw = 0; draw < 500; ++draw)
            drawn.insert(BubbleType::RANDOM(colors));
        EXPECT_EQ(std::string(drawn.begin(), drawn.end()), codes);
    }
}

} // namespace
} // namespace vuzido
