/*
 * Reads, writes, stores and merges the XML progression document, using the small level tree so
 * that whole documents can be compared as text. ProgressionStore::load takes the server's copy and
 * falls back to what keep() left on the device; Progress and the UserVO record receive the result,
 * and ProgressionDocument::write turns them back into text. The later tests damage the document,
 * restart the host and merge two copies that grew from a common base.
 */
#include "game/data/ServerCopy.h"
#include "game/player/Cookie.h"
#include "game/player/ProgressionDocument.h"
#include "game/player/ProgressionMerge.h"
#include "game/player/ProgressionStore.h"
#include "game/player/SmallGame.h"
#include "platform/runtime/Random.h"
#include "support/BareHost.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vuzido {
namespace {

using namespace testing;

// The scenes have to match installSmallGame: three levels, then two, and a second world without
// scenes.
std::string character(int id, const char* firstScene = "0,0,0", const char* secondScene = "0,0") {
    return fmt::format(
        R"(<ch id="{}"><pl>1</pl><wd id="0"><sc id="0"><lv st="{}" /></sc><sc id="1"><lv st="{}" /></sc></wd><wd id="1"></wd></ch>)",
        id, firstScene, secondScene);
}

// Compared letter by letter with what write() gives, so even the space in "</tt >" counts. The
// total of 6 has to agree with the stars: 3 + 2 for character 0 and 1 for character 2.
const std::string DOCUMENT =
    R"(<?xml version="1.0" encoding="utf-8" ?><player>)" + character(0, "3,2,0") + character(1) +
    character(2, "0,0,0", "0,1") + character(3) +
    "<tt><zo>false</zo><st>2,14</st><ge>true,,true</ge></tt > "
    "<daily><days>4</days><current_day>5</current_day><checkin><items>1,2</items><done>6</done></checkin>"
    "<prizes><items>3,6,1,4,8,9,5</items><done>7</done></prizes></daily>"
    "<reference_time>1700000000</reference_time><inventory>8,8,0</inventory><ge>120</ge>"
    "<total_stars>6</total_stars></player>";

class Progression : public Test {
protected:
    // The level tree must stand before a document is read into it, and the store must be open
    // before anything is kept.
    Progression() {
        installSmallGame();
        Cookie::init("store");
    }

    void loadFromServer(const std::string& document) {
        ProgressionStore::load(ServerCopy::wrap(document), progress, record);
    }
    std::string written() const { return ProgressionDocument::write(progress, record); }
    std::string stars(int id, int scene) const {
        return progress.characters[id].worlds[0].scenes[scene].levelsStarsToString();
    }

    BareHost host;
    Progress progress;
    UserVO record;
};

TEST_F(Progression, ComesBackToTheLetterFromBothServerForms) {
    for (const Json& copy : {Json(DOCUMENT), Json::object({{"xml", DOCUMENT}})}) {
        // Clears the first round's result, which could otherwise pass for the second's.
        ProgressionStore::startAfresh(progress, record);
        ProgressionStore::load(copy.dump(), progress, record);
        EXPECT_EQ(written(), DOCUMENT);
        // Keys come from the stars of whichever character has them: two from character 0, the last
        // from character 2.
        EXPECT_THAT(progress.wonLevels, ElementsAre("0_0_0", "0_0_1", "0_1_1"));
    }
}

TEST_F(Progression, ReadsStarsByPositionAndFillsWhatIsMissing) {
    loadFromServer(
        "<player><ch id='3'><pl>5</pl><gems>100</gems><wd id='1'><sc><lv st='1,,3,2'/></sc><sc><lv "
        "st='99,-1'/></sc></wd></ch>"
        "<ch><gems>50</gems></ch><tt><zo>False</zo><st>1,2</st></tt><ge>7</ge><inventory>2,x,</inventory></player>");

    // The ids 3 and 1 are passed over: the first character and the first world in the text fill
    // places 0. In "1,,3,2" the gap reads as 0 and the fourth number has no level to go to.
    EXPECT_EQ(stars(0, 0), "1,0,3");
    // Stars are held between 0 and 3, so 99 becomes 3 and -1 becomes 0.
    EXPECT_EQ(stars(0, 1), "3,0");
    EXPECT_EQ(stars(3, 0), "0,0,0");
    // The written 5 does not stand; 7 stars are worth level 1.
    EXPECT_EQ(progress.characters[0].powerLevel, 1);
    // Only the exact word "false" ends the zone here, and while it lasts the steps 1 and 2 are not
    // taken over.
    EXPECT_TRUE(progress.tutorial.zone);
    EXPECT_THAT(progress.tutorial.steps, IsEmpty());
    // Gems written per character are added up, 100 + 50, and the common 7 is left out.
    EXPECT_EQ(record.gems, 150);
    EXPECT_THAT(record.inventory, ElementsAre(2));
}

TEST_F(Progression, ConvertsTheFirstFormat) {
    record.inventory = {1};
    loadFromServer(
        "<player><character id='&quot;'/><character id='1'><world><levels stars='9,1,2,3'/></world></character>"
        "<tutorial><zone>false</zone><steps>1,2</steps></tutorial><gems>40</gems></player>");

    // The old format has one number ahead of the levels: the 9 is dropped and the rest fill the
    // scene.
    EXPECT_EQ(stars(1, 0), "1,2,3");
    EXPECT_EQ(progress.totalStars(), 6);
    EXPECT_THAT(progress.tutorial.steps, ElementsAre(1, 2));
    EXPECT_EQ(record.gems, 40);
    // The document names no items, and loading replaces the record's old 1 instead of keeping it.
    EXPECT_THAT(record.inventory, IsEmpty());
}

TEST_F(Progression, FallsBackToTheDevicesCopyAndThenToAFreshStart) {
    ProgressionStore::keep(DOCUMENT, record);
    // From nothing at all to valid JSON that holds no usable document; each must lead to the
    // device's copy.
    for (const char* serverCopy : {"", "{", "12", "{}", R"("<player>")", R"({"xml":5})"}) {
        ProgressionStore::startAfresh(progress, record);
        ProgressionStore::load(serverCopy, progress, record);
        EXPECT_EQ(written(), DOCUMENT) << serverCopy;
    }

    // Now the device's copy is broken too. Progress still holds 6 stars here, so the zeros show
    // that load() itself starts afresh.
    ProgressionStore::keep("<player><ch", record);
    ProgressionStore::load("", progress, record);
    EXPECT_EQ(progress.totalStars(), 0);
    EXPECT_EQ(record.gems, 0);
}

TEST_F(Progression, TheSafetyCopyWinsOverLostStarsAndAlerts) {
    // States 5 stars but contains no levels, so it counts 0 once read. The stated totals, 6
    // against 5, decide for the safety copy.
    const std::string poorer = "<player><sc/><total_stars>5</total_stars></player>";
    record.username = "ann";
    record.sessionID = "secret-session";
    ProgressionStore::keep(DOCUMENT, record);
    ProgressionStore::keep(poorer, record);
    loadFromServer(poorer);

    EXPECT_EQ(written(), DOCUMENT);
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_THAT(
        host.requests[1].form->get("body"),
        AllOf(StartsWith(
                  "ann has lost his progression\nBackup Stars : 6, currentStars : 5\nProfiles : \nfullName : null"),
              Not(HasSubstr("secret-session"))));

    // The safety copy belongs to ann; under another name the poorer document is taken as it is.
    record.username = "bob";
    loadFromServer(poorer);
    EXPECT_EQ(progress.totalStars(), 0);
}

TEST_F(Progression, AnyDamageGivesAProgressThatSavesAndLoadsAgain) {
    constexpr const char* JUNK[] = {"", "-", "e99", "99999999999", ",", "<", "\"", "\xff", "<ch/>", "&amp;"};
    // A fixed seed, so that a failing round can be repeated.
    Random random(1);
    for (int round = 0; round < 400; ++round) {
        std::string damaged = DOCUMENT;
        // A position equal to the size is allowed by replace() and appends; a count past the end
        // is cut short.
        damaged.replace(random.integer(0, static_cast<int>(damaged.size())), random.integer(0, 4), random.pick(JUNK));
        loadFromServer(damaged);
        const int total = progress.totalStars();
        // Whatever was made of the damage has to survive being written and read again with the
        // same total.
        loadFromServer(written());
        ASSERT_EQ(progress.totalStars(), total) << damaged;
    }
}

TEST_F(Progression, TheStoreOutlivesARestartButNotItsVersion) {
    Cookie::write("xml", "kept");
    host.restart();
    // Without an open store the write is lost, and the kept value underneath stays untouched.
    Cookie::write("xml", "before init");
    EXPECT_FALSE(Cookie::hasProperty("xml"));
    Cookie::init("store");
    EXPECT_EQ(Cookie::read("xml").text(), "kept");

    host.restart();
    // Another version of the same store starts empty.
    Cookie::init("store", "1.1");
    EXPECT_FALSE(Cookie::hasProperty("xml"));
}

} // namespace
} // namespace vuzido

namespace vuzido {
namespace {

/// A copy of the lion's first scene, the tutorial, the daily block, the items and the gems.
std::string copyWith(const char* stars, const char* steps, const char* tutorialGems, int day, const char* items,
                     int gems, const char* credited = "") {
    // The day goes in twice, as the current day and as the single check-in item. The credited
    // prizes appear only when there are some, as in a document that never had them.
    return fmt::format(R"(<player>{}<tt><zo>false</zo><st>{}</st><ge>{}</ge></tt ><daily><days>1</days>)"
                       R"(<current_day>{}</current_day><checkin><items>{}</items><done>0</done></checkin></daily>)"
                       R"(<inventory>{}</inventory>{}<ge>{}</ge></player>)",
                       character(0, stars), steps, tutorialGems, day, day, items,
                       *credited ? fmt::format("<credited_prizes>{}</credited_prizes>", credited) : "", gems);
}

TEST_F(Progression, AMergeKeepsWhatEitherSideWonAndCountsEachChangeOnce) {
    const std::string base = copyWith("1,0,0", "2", "true", 3, "8", 100);
    // The device won the second level and bought an item 8 and an item 0; the server's copy took a gem change and
    // an item 5 from the back office or another device, which also won the third level and saw coach mark 14.
    const std::string device = copyWith("1,2,0", "2,5", "true,,true", 4, "8,8,0", 60, "7");
    const std::string server = copyWith("3,0,1", "2,14", "true,true", 6, "8,5", 1000, "9");

    // Takes the device's copy, then the server's, then the base both started from.
    const XmlDocument merged(ProgressionMerge::merge(device, server, base));
    ProgressionDocument::read(merged.root(), progress, record);
    EXPECT_EQ(stars(0, 0), "3,2,1");
    EXPECT_THAT(progress.tutorial.steps, UnorderedElementsAre(2, 14, 5));
    EXPECT_THAT(progress.tutorial.gems, ElementsAre(true, true, true));
    // The device spent 100 - 60 = 40 since the base, and that change is applied to the server's
    // 1000.
    EXPECT_EQ(record.gems, 1000 - 40);
    // Counted per item: both sides still have the base's 8, the device adds an 8 and a 0, the
    // server adds a 5.
    EXPECT_THAT(record.inventory, UnorderedElementsAre(8, 8, 5, 0));
    EXPECT_THAT(record.creditedPrizes, UnorderedElementsAre(7, 9));
    EXPECT_EQ(record.currentDay, 6);

    // No count goes below nothing, whatever the server's copy lost.
    ProgressionDocument::read(
        XmlDocument(ProgressionMerge::merge(device, copyWith("", "", "", 0, "", 10), base)).root(), progress, record);
    // 10 - 40 would be -30, so the count stops at 0.
    EXPECT_EQ(record.gems, 0);
    // The server lost the base's 8, while the device's additional 8 and its 0 still count.
    EXPECT_THAT(record.inventory, UnorderedElementsAre(8, 0));
    EXPECT_EQ(stars(0, 0), "1,2,0");
}

} // namespace
} // namespace vuzido
