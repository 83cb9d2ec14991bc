/*
 * Checks what a save does to a member's points, stars, prizes and stored progress, and what a
 * refused save leaves alone. The tests send forms through LocalBackend and read the outcome from
 * the answer or from a fresh profile. The Saves fixture starts each test with two members, bob and
 * ann, with bob as ann's sponsor, and most saves are ann's. Two tests also open a Database
 * directly, to plant a slow password hash and to imitate a full disk.
 */
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "server/store/Database.h"
#include "server/store/Members.h"
#include "server/support/Refusal.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>
#include <md5.h>

#include <future>

namespace vuzido {
namespace {

// MD5Data writes the digest as hexadecimal text into the buffer and returns a pointer to it, which
// the string copies before the buffer goes.
std::string md5(const std::string& text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
}

class Saves : public testing::Test {
protected:
    // Fills in a progress when the test gives none. The form is taken by value, so a test can send
    // the same one twice unchanged.
    Json save(Form fields) {
        if (!fields.find("MembersProfile")) {
            fields.set("MembersProfile", "progress");
        }
        return network.ask("savedata", {{"sid", ann}}, fields);
    }

    int entriesAfter(int stars, int difficulty) {
        return save({{"PrizeStars", std::to_string(stars)},
                     {"PrizeStarsLevel", std::to_string(difficulty)}})["PrizeEntries"]
            .integer();
    }

    int points(const std::string& sid) { return network.profile(sid)["MemberPoints"].integer(); }

    /// World 10, scene 2.
    Form claim() {
        // Both digests cover the same numbers, 10, 83, 2 and 10: Bonus with an "a" before each, Z
        // run together as 1083210. Z also takes in ann's session, its creation time and the
        // signing key, so the claim is built from the current profile and settings.
        const std::string game = network.settings().get("game-id");
        const std::string created = network.profile(ann)["sessionCreated"].text();
        return {{"Bid", "83"},
                {"MemberPoints", "10"},
                {"SponsorPoints", "10"},
                {"Bonus", md5(game + "a10a2a10a83")},
                {"Z", md5(created + game + ann + "1083210" + network.settings().get("signing-key"))}};
    }

    // The order matters: the members are registered through network, and ann's registration names
    // bob, who must exist by then.
    LocalBackend network;
    const std::string bob = network.addMember("bob@example.org", "pw");
    const std::string ann = network.addMember("ann@example.org", "pw", "Ann", "Archer", "bob");
};

// Stars of all difficulties count together: 11 earn nothing, the 12th earns an entry, and 35 make
// two. Entries start again at 0 after a week but stars carry over, so a single star, the 36th,
// earns one in the new week. Level 4 keeps its own sum, 1 + 23 = 24.
TEST_F(Saves, EveryTwelfthStarEarnsAnEntryInItsWeek) {
    EXPECT_EQ(entriesAfter(11, 1), 0);
    EXPECT_EQ(entriesAfter(1, 4), 1);
    EXPECT_EQ(entriesAfter(23, 4), 2);
    network.passDays(7);
    EXPECT_EQ(network.profile(ann)["PrizeEntries"].integer(), 0);
    EXPECT_EQ(entriesAfter(1, 2), 1);
    EXPECT_EQ(network.profile(ann)["PrizeStarsLevel4"].integer(), 24);
}

/// Each copy names the copies it grew from, so that a device whose save arrived without its answer can tell that the
/// server's copy holds it, even after others have written on top.
TEST_F(Saves, TheProfileNamesTheCopiesThatItsCopyGrewFrom) {
    // Fetches the profile anew at each call. The newest copy comes first.
    const auto chain = [&] {
        std::vector<std::string> prints;
        for (const Json& print : network.profile(ann)["ProfileChain"].items())
            prints.push_back(print.text());
        return prints;
    };
    EXPECT_TRUE(chain().empty());
    save({{"MembersProfile", "a"}});
    save({{"MembersProfile", "b"}, {"Replaces", fingerprintText("a")}});
    save({{"MembersProfile", "c"}, {"Replaces", fingerprintText("b")}});
    EXPECT_EQ(chain(), (std::vector<std::string>{fingerprintText("c"), fingerprintText("b"), fingerprintText("a")}));

    // The server holds "c" by now, so a save that grew from "a" is refused. Its answer still
    // carries the chain of three, which shows the device what it missed.
    const Json refused = save({{"MembersProfile", "d"}, {"Replaces", fingerprintText("a")}});
    EXPECT_TRUE(refused["ProfileChanged"].truthy());
    EXPECT_EQ(refused["ProfileChain"].items().size(), 3U);

    // A save that names no copy may not have read the one it replaces: it begins a line of its own.
    save({{"MembersProfile", "e"}});
    EXPECT_EQ(chain(), std::vector<std::string>{fingerprintText("e")});
    // Each save names the newest copy, so the line never breaks. With "e" it would reach 41
    // prints, but it is cut to CHAIN_LENGTH, and the newest must survive the cut.
    for (int copy = 0; copy < 40; ++copy)
        save({{"MembersProfile", std::to_string(copy + 1)}, {"Replaces", chain().front()}});
    EXPECT_EQ(chain().size(), server::Members::CHAIN_LENGTH);
    EXPECT_EQ(chain().front(), fingerprintText("40"));
}

/// A save sent again because its answer was lost spends and earns nothing twice, and answers as it did.
TEST_F(Saves, ASaveThatComesAgainUnderItsIdCountsOnce) {
    // Ann starts with 5 points, so the purchase leaves 2, and its repeat answers 2 again. The same
    // purchase under a new id is a new one, and 2 points cannot pay for 3.
    const Form purchase{{"SpentPoints", "3"}, {"SaveID", "purchase-1"}};
    EXPECT_EQ(save(purchase)["MemberPoints"].integer(), 2);
    EXPECT_EQ(save(purchase)["MemberPoints"].integer(), 2);
    EXPECT_EQ(points(ann), 2);
    EXPECT_EQ(save({{"SpentPoints", "3"}, {"SaveID", "purchase-2"}})["error"].text(), "Not enough Social Points");

    const Form win{{"MembersProfile", "won"}, {"PrizeStars", "3"}, {"PrizeStarsLevel", "1"}, {"SaveID", "win-1"}};
    save(win);
    save(win);
    EXPECT_EQ(network.profile(ann)["PrizeStarsLevel1"].integer(), 3);
    EXPECT_EQ(network.profile(ann)["MembersProfile"].text(), "won");
    // A new id counts again: 3 stars from the first win and 2 from this one make 5.
    save({{"MembersProfile", "won again"}, {"PrizeStars", "2"}, {"PrizeStarsLevel", "1"}, {"SaveID", "win-2"}});
    EXPECT_EQ(network.profile(ann)["PrizeStarsLevel1"].integer(), 5);
}

TEST_F(Saves, PointsAreSpentDownToZeroAndNoFurther) {
    // Goes around save(), so no MembersProfile is sent, and the check below shows that spending
    // leaves the stored progress as it was.
    const auto spend = [&](const char* amount) {
        return !network.ask("savedata", {{"sid", ann}}, Form{{"SpentPoints", amount}}).has("error");
    };
    save({{"Score", "900"}});
    save({{"Score", "40"}});
    // Makes 5 + 7 = 12 points: 13 is refused, 12 leaves exactly 0, and then even 1 is too much.
    network.grantPoints("ann", 7);
    EXPECT_FALSE(spend("13"));
    EXPECT_FALSE(spend("-1"));
    EXPECT_TRUE(spend("12"));
    EXPECT_FALSE(spend("1"));

    const Json profile = network.profile(ann);
    EXPECT_EQ(profile["MemberPoints"].integer(), 0);
    EXPECT_EQ(profile["MembersProfile"].text(), "progress");
    EXPECT_EQ(profile["TopScore"].integer(), 900);
}

TEST_F(Saves, AClaimPaysBothFriendsOnceAndOnlyWhenItChecks) {
    // Spoils one field of a good claim per round. The claim then pays nothing, but the save around
    // it still counts, which the field's name, stored as the progress, proves each time.
    for (const auto& [name, value] : Form{{"Z", md5("")}, {"Bonus", md5("")}, {"Bid", "84"}, {"MemberPoints", "99"}}) {
        Form forged = claim();
        forged.set(name, value);
        forged.set("MembersProfile", name);
        save(forged);
        EXPECT_EQ(points(ann), 5) << name;
        EXPECT_EQ(network.profile(ann)["MembersProfile"].text(), name);
    }
    // An inflated sponsor's share pays bob nothing. It does not use up the claim either, since the
    // honest one below still takes both from 5 to 15, and only its repeat goes unpaid.
    Form greedy = claim();
    greedy.set("SponsorPoints", "1000");
    save(greedy);
    EXPECT_EQ(points(bob), 5);

    EXPECT_TRUE(save(claim())["MatchingPrizePaid"].truthy());
    EXPECT_FALSE(save(claim())["MatchingPrizePaid"].truthy());
    EXPECT_EQ(points(ann), 15);
    EXPECT_EQ(points(bob), 15);
}

// Ids run across members in the order of the grants: ann has 1 and 2, bob has 3. An empty report
// marks nothing. Ann's report of "2,3" marks her own 2 but not bob's 3, and prize 1, which she did
// not name, stays at 0.
TEST_F(Saves, PrizesStayUnannouncedUntilTheirOwnerReportsThem) {
    network.grantPrize("ann", {.type = "gems", .prize = "300"});
    network.grantPrize("ann", {.type = "physical", .prize = "A kite", .image = "kite.png", .from = "Cy"});
    network.grantPrize("bob", {.type = "gems", .prize = "50"});
    save({{"RecentWeeklyPrizesReceived", ""}});
    save({{"RecentWeeklyPrizesReceived", "2,3"}});

    EXPECT_EQ(network.profile(ann)["RecentWeeklyPrizes"].dump(),
              R"([{"id":1,"image":"","notified":0,"prize":"300","type":"gems"}])");
    EXPECT_EQ(network.profile(ann)["RecentWeeklyMatchingPrizes"].dump(),
              R"([{"from":"Cy","id":2,"image":"kite.png","notified":1,"prize":"A kite","type":"physical"}])");
    EXPECT_EQ(network.profile(bob)["RecentWeeklyPrizes"].items().at(0)["notified"].integer(), 0);
}

TEST(SlowLogins, DoNotHoldUpASaveBesideThem) {
    // One hasher, and no room to wait for it: a login is being hashed once another is refused for want of a hasher.
    LocalBackend network([](server::Options& options) {
        options.hashingThreads = 1;
        options.hashesWaiting = 0;
    });
    // The hasher that has just answered one registration may not yet be free for the next.
    const auto addMember = [&](const std::string& email) {
        // Tries again only when the hasher was taken. Any other refusal is thrown on, so that a
        // real fault does not loop forever.
        while (true) {
            try {
                return network.addMember(email, "pw");
            } catch (const std::runtime_error& refusal) {
                if (!contains(refusal.what(), "Many players"))
                    throw;
            }
        }
    };
    const std::string ann = addMember("ann@example.org");
    addMember("bob@example.org");
    // A hash of 125 passes, which takes about a second to check against any password.
    server::Database(network.folder() / "data/" + server::Store::FILE_NAME)
        .run("UPDATE members SET password_hash = ? WHERE username = 'bob'",
             {"$argon2id$v=19$m=19456,t=125,p=1$c2xvdy1sb2dpbi1zYWx0IQ$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});
    const auto refusedForWantOfAHasher = [](const Json& answer) {
        return answer["error"].text().starts_with("Many players");
    };
    // The launch policy makes the login start at once on its own thread; a deferred one would not
    // run before get(). It repeats because the registrations below compete for the same hasher and
    // may get there first.
    auto login = std::async(std::launch::async, [&] {
        Json answer;
        do {
            answer = network.ask("login", {{"Username", "bob"}, {"Password", "pw"}});
        } while (refusedForWantOfAHasher(answer));
        return answer;
    });
    // A registration without a password takes the hasher only to be refused; it finds it taken once the login hashes.
    while (!refusedForWantOfAHasher(network.ask("register", {{"RefID", "1"}, {"Email", "cy@example.org"}}))) {
    }

    EXPECT_TRUE(network.ask("savedata", {{"sid", ann}}, Form{{"MembersProfile", "progress"}}).has("PrizeEntries"));
    // A wait of zero only asks whether the login has ended. It must still be running once the save
    // has been answered.
    EXPECT_EQ(login.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the save waited for the login";
    EXPECT_TRUE(login.get().has("error"));
}

TEST_F(Saves, OneBadFieldRefusesTheWholeSave) {
    const std::string before = network.profile(ann).dump();
    const Form faults = {{"MembersProfile", ""},
                         {"MembersProfile", "\xED\xA0\x80"},
                         {"MembersProfile", std::string(300'000, 'x')},
                         {"Score", "NaN"},
                         {"PrizeStars", "-3"},
                         {"PrizeStarsLevel", "5"},
                         {"Bid", "81"},
                         {"RecentWeeklyPrizesReceived", "1,x"}};
    // Each fault is laid over fields that would spend a point, set a score and add stars. If any
    // of them were applied before the refusal, the profile would no longer match the copy taken at
    // the start.
    for (const auto& [name, value] : faults) {
        Form fields{{"SpentPoints", "1"}, {"Score", "70"}, {"PrizeStars", "3"}, {"PrizeStarsLevel", "1"}};
        fields.set(name, value);
        EXPECT_TRUE(save(fields).has("error")) << name;
    }
    EXPECT_TRUE(network.ask("savedata", {{"sid", "stale"}}, Form{{"MembersProfile", "x"}}).has("error"));
    EXPECT_EQ(network.profile(ann).dump(), before);
}

TEST_F(Saves, AFullDiskIsARefusalThatThePlayerCanPlayOnAfter) {
    // A database that may grow no further meets what a full disk does to any other.
    server::Database database(network.folder() / "full.db");
    // The empty table fits in two pages, but a row of 100,000 characters does not, so SQLite
    // reports the database as full.
    database.script("PRAGMA max_page_count = 2; CREATE TABLE saves (profile TEXT)");
    try {
        database.transaction([&] { database.run("INSERT INTO saves VALUES (?)", {std::string(100'000, 'x')}); });
        FAIL() << "the save was kept";
    } catch (const server::Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "The server could not\nsave: its disk is full.");
    }
    // The failed transaction leaves no row behind, and the same connection still answers queries.
    EXPECT_EQ(database.row("SELECT count(*) FROM saves")->integer(0), 0);
}

} // namespace
} // namespace vuzido
