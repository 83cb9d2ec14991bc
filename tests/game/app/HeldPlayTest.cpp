// Play that the server has not taken, in every order that a member meets: it is merged with what others wrote
// meanwhile, never dropped, never counted twice, and never given to another account.

#include "driver/GameDriver.h"
#include "driver/MapSteps.h"
#include "game/data/ServerCopy.h"
#include "game/player/Connection.h"
#include "game/player/PlayerState.h"
#include "game/player/ProgressionDocument.h"
#include "game/player/User.h"
#include "game/screens/shop/Payment.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

#include <limits>

namespace vuzido {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int ITEM = 3;
constexpr int PRICE = 40;
constexpr double NEVER = std::numeric_limits<double>::infinity();

/// What a progression holds, as far as these stories go: the lion's stars on the mountain's first scene by level,
/// the gems and the items.
struct Holding {
    std::map<int, int> stars;
    int gems = 0;
    std::vector<int> inventory;

    bool operator==(const Holding&) const = default;

    static Holding of(const std::string& document) {
        Progress progress;
        UserVO record;
        ProgressionDocument::read(XmlDocument(document).root(), progress, record);
        Holding holding{.gems = record.gems, .inventory = record.inventory};
        const auto& levels = progress.characters[0].worlds.at(Config::worldIndex("mountain")).scenes.at(0).levels;
        for (const LevelVO& level : levels) {
            if (level.stars > 0)
                holding.stars[level.id] = level.stars;
        }
        return holding;
    }

    static Holding ofPlayer() {
        return of(ProgressionDocument::write(PlayerState::current().progress, User::userVo()));
    }
};

void PrintTo(const Holding& holding, std::ostream* out) {
    *out << "stars {";
    for (const auto& [level, stars] : holding.stars)
        *out << level << ": " << stars << ", ";
    *out << "}, " << holding.gems << " gems, " << holding.inventory.size() << " items";
}

class HeldPlay : public testing::Test {
public:
    HeldPlay() {
        game.launch();
        game.host().http().intercept = [this](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
            if (!contains(request.url, "savedata") || !saves)
                return std::nullopt;
            return saves(request);
        };
    }

    // What the member does in the game

    void win(int level, int stars, int gems = 30) {
        MapSteps::win("mountain", 0, level, stars);
        User::userVo().addGems(gems);
        User::save();
        game.pass(500);
    }

    void buy() {
        User::userVo().inventory.push_back(ITEM);
        User::userVo().addGems(-PRICE);
        User::save();
        game.pass(500);
    }

    /// Starts the game again on the same device, and dismisses what it says of the ended session.
    void restartRefused() {
        game.launch();
        game.waitUntil([&] { return !game.message().empty(); }, "the refusal");
        told = game.message();
        game.dismissMessage();
    }

    void logIn() {
        game.logInThroughTheForm();
        game.pass(2000);
    }

    /// The member's session ends elsewhere; the game starts again and goes on as a guest, who wins the second level
    /// and buys an item.
    void guestPlaysAfterTheSessionEnded() {
        endSession();
        restartRefused();
        win(1, 2);
        buy();
    }

    /// Starts the game again on the member's session, which sends what it has kept.
    void restartConnected() {
        game.launch();
        game.waitUntil(User::loggedIn, "the start");
        game.pass(1000);
    }

    /// Takes the game's saves from now on: to the server and back with `arrives`, but never answered either way.
    void loseSaves(bool arrives) {
        saves = [this, arrives](const HttpRequest& request) {
            if (arrives)
                game.backend().answer(request);
            return ScriptedHttp::Reply{{}, NEVER};
        };
    }

    /// Another member, Bob, logs in on the device through the form, wins a level and logs out again.
    void anotherMemberPlays() {
        game.backend().ask("logout", {{"sid", game.backend().addMember("bob@example.org", "secret-2", "Bob")}});
        game.tapPicture("Connect_Button");
        game.host().type("bob@example.org");
        game.host().key({Key::TAB});
        game.host().type("secret-2");
        game.host().key({Key::ENTER});
        game.waitUntil(User::loggedIn, "Bob's login");
        game.waitForPopup("");
        EXPECT_EQ(User::userVo().username, "bob");
        EXPECT_EQ(Holding::ofPlayer(), Holding{});
        win(5, 2);
        game.tapText("LOG OUT");
        game.tapPicture("Submit_Button");
        game.waitUntil([&] { return game.showsPicture("Connect_Button"); }, "Bob's log-out");
        EXPECT_TRUE(User::holdsPlayForAMember());
    }

    // What happens elsewhere

    /// A session of the member's own, as the back office or another device opens it.
    std::string elsewhere() {
        return game.backend()
            .ask("login", {{"Username", GameDriver::USERNAME}, {"Password", GameDriver::PASSWORD}})["sid"]
            .text();
    }

    void endSession() { game.backend().ask("logout", {{"sid", User::userVo().sessionID}}); }

    /// Reads the member's copy, changes it, and saves it on the condition that it is still the one read, as the
    /// back office and another device do. Ends that session unless it is given.
    void writeElsewhere(const std::function<void(Progress&, UserVO&)>& change, std::string sid = {}) {
        const bool own = sid.empty();
        if (own)
            sid = elsewhere();
        const std::string copy = game.backend().profile(sid)["MembersProfile"].text();
        Progress progress;
        UserVO record;
        ProgressionDocument::read(XmlDocument(ServerCopy::unwrap(copy).value_or("")).root(), progress, record);
        change(progress, record);
        const Json answer =
            game.backend().ask("savedata", {{"sid", sid}},
                               Form{{"MembersProfile", ServerCopy::wrap(ProgressionDocument::write(progress, record))},
                                    {"Replaces", fingerprintText(copy)}});
        ASSERT_TRUE(answer.has("PrizeEntries"));
        if (own)
            game.backend().ask("logout", {{"sid", sid}});
    }

    void backOfficeSetsGems(int gems) {
        writeElsewhere([gems](Progress&, UserVO& record) { record.gems = gems; });
    }

    void otherDeviceWins(int level, int stars, int gems = 30, const std::string& sid = {}) {
        writeElsewhere(
            [=](Progress& progress, UserVO& record) {
                progress.recordWin(0, Config::worldIndex("mountain"), 0, level, stars);
                record.addGems(gems);
            },
            sid);
    }

    /// The member's copy on the server.
    Holding onServer() {
        const std::string sid = elsewhere();
        const Holding holding =
            Holding::of(ServerCopy::unwrap(game.backend().profile(sid)["MembersProfile"].text()).value_or(""));
        game.backend().ask("logout", {{"sid", sid}});
        return holding;
    }

    GameDriver game{{.player = Player::Member}};
    /// Takes the game's saves when set.
    std::function<std::optional<ScriptedHttp::Reply>(const HttpRequest&)> saves;
    std::string told;
};

/// The member's play on the device, as every story begins: the first level won, 30 gems.
struct Story {
    const char* name;
    std::function<void(HeldPlay&)> run;
    Holding expected;
};

class Orderings : public HeldPlay, public testing::WithParamInterface<Story> {};

TEST_P(Orderings, TheMembersNextLoginHoldsEveryWinAndGemOfEitherSideOnce) {
    win(0, 3);
    GetParam().run(*this);

    EXPECT_TRUE(User::loggedIn()) << game.message();
    EXPECT_EQ(Holding::ofPlayer(), GetParam().expected);
    EXPECT_EQ(onServer(), GetParam().expected);
    EXPECT_THAT(game.message(), Not(HasSubstr("Error")));
}

// Each story ends with the member's login; in each, the guest's play is a level won and an item bought.
const Story STORIES[] = {
    {"RefusedAtConnectionWhileTheBackOfficeChangedTheGems",
     [](HeldPlay& test) {
         test.guestPlaysAfterTheSessionEnded();
         test.backOfficeSetsGems(1000);
         test.logIn();
     },
     {{{0, 3}, {1, 2}}, 1000 + 30 - PRICE, {ITEM}}},
    {"RefusedDuringASave",
     [](HeldPlay& test) {
         test.endSession();
         test.win(1, 2);
         EXPECT_EQ(test.game.message().substr(0, 23), "Your session has ended.");
         test.game.dismissMessage();
         EXPECT_TRUE(test.game.showsPicture("Connect_Button"));
         EXPECT_FALSE(test.game.showsText("LOG OUT"));
         // Where a log-out is still offered, as on the web's release build, it leaves the held play.
         User::disconnect();
         test.game.tapPicture("Submit_Button");
         test.game.pass(500);
         test.buy();
         EXPECT_EQ(test.game.message(), "");
         test.logIn();
     },
     {{{0, 3}, {1, 2}}, 30 + 30 - PRICE, {ITEM}}},
    {"TheLastSaveArrivedButNotItsAnswer",
     [](HeldPlay& test) {
         test.loseSaves(true);
         test.win(1, 2);
         test.saves = {};
         test.endSession();
         test.restartRefused();
         test.buy();
         test.logIn();
     },
     {{{0, 3}, {1, 2}}, 30 + 30 - PRICE, {ITEM}}},
    {"TheLastSaveWasLost",
     [](HeldPlay& test) {
         test.loseSaves(false);
         test.win(1, 2);
         test.saves = {};
         test.endSession();
         test.restartRefused();
         test.buy();
         test.logIn();
     },
     {{{0, 3}, {1, 2}}, 30 + 30 - PRICE, {ITEM}}},
    {"AnotherMemberLoggedInFirst",
     [](HeldPlay& test) {
         test.guestPlaysAfterTheSessionEnded();
         test.anotherMemberPlays();
         test.logIn();
     },
     {{{0, 3}, {1, 2}}, 30 + 30 - PRICE, {ITEM}}},
    {"AnotherDeviceSavedMeanwhile",
     [](HeldPlay& test) {
         test.guestPlaysAfterTheSessionEnded();
         test.otherDeviceWins(2, 1);
         test.otherDeviceWins(0, 1);
         test.logIn();
     },
     {{{0, 3}, {1, 2}, {2, 1}}, 30 + 30 - PRICE + 60, {ITEM}}},
    {"TheBackOfficeChangedTheGemsWhileTheGameWasOpen",
     [](HeldPlay& test) {
         test.backOfficeSetsGems(1000);
         test.win(1, 2);
         test.buy();
         EXPECT_EQ(test.game.message(), "");
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}}, 1000 + 30 - PRICE, {ITEM}}},
    {"TwoDevicesPlayedAtOnce",
     [](HeldPlay& test) {
         const std::string other = test.elsewhere();
         test.otherDeviceWins(2, 3, 30, other);
         test.win(1, 2);
         test.otherDeviceWins(3, 1, 30, other);
         test.buy();
         test.game.backend().ask("logout", {{"sid", other}});
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}, {2, 3}, {3, 1}}, 30 + 30 + 30 + 30 - PRICE, {ITEM}}},
    // The save reaches the server, but its answer never comes back, and then another writer writes on top of it.
    {"TheAnswerWasLostAndAnotherDeviceSavedOnTop",
     [](HeldPlay& test) {
         test.loseSaves(true);
         test.win(1, 2);
         test.buy();
         test.saves = {};
         test.otherDeviceWins(2, 1);
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}, {2, 1}}, 30 + 30 - PRICE + 30, {ITEM}}},
    {"TheAnswerWasLostAndTheBackOfficeSetTheGems",
     [](HeldPlay& test) {
         test.loseSaves(true);
         test.win(1, 2);
         test.buy();
         test.saves = {};
         test.backOfficeSetsGems(100);
         test.restartConnected();
     },
     // The purchase came after the copy that the operator changed.
     {{{0, 3}, {1, 2}}, 100 - PRICE, {ITEM}}},
    {"TheAnswerWasLostAndTheOpenGameSavedAgainAfterAnotherDevice",
     [](HeldPlay& test) {
         test.loseSaves(true);
         test.win(1, 2);
         test.saves = {};
         test.otherDeviceWins(2, 1);
         test.win(3, 1);
         test.buy();
         EXPECT_EQ(test.game.message(), "");
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}, {2, 1}, {3, 1}}, 30 + 30 + 30 + 30 - PRICE, {ITEM}}},
    {"KilledInsideTheMergeBeforeItsSaveArrived",
     [](HeldPlay& test) {
         test.endSession();
         test.restartRefused();
         test.win(1, 2);
         test.backOfficeSetsGems(1000);
         test.loseSaves(false);
         test.logIn();
         test.saves = {};
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}}, 1000 + 30, {}}},
    {"KilledInsideTheMergeAfterItsSaveArrived",
     [](HeldPlay& test) {
         test.endSession();
         test.restartRefused();
         test.win(1, 2);
         test.backOfficeSetsGems(1000);
         test.loseSaves(true);
         test.logIn();
         test.saves = {};
         test.restartConnected();
     },
     {{{0, 3}, {1, 2}}, 1000 + 30, {}}},
};

INSTANTIATE_TEST_SUITE_P(HeldPlay, Orderings, testing::ValuesIn(STORIES),
                         [](const auto& info) { return std::string(info.param.name); });

/// A save that spends or earns something and loses its answer goes again at the next connection under its own id, so
/// that the server counts it once, whether or not it had arrived.
class LostAnswers : public HeldPlay, public testing::WithParamInterface<bool> {
protected:
    bool arrives() const { return GetParam(); }

    Json profileOnServer() {
        const std::string sid = elsewhere();
        const Json profile = game.backend().profile(sid);
        game.backend().ask("logout", {{"sid", sid}});
        return profile;
    }
};

TEST_P(LostAnswers, APurchaseWithPointsIsPaidForOnceAndItsItemGiven) {
    ASSERT_EQ(User::socialPoint(), 5);
    loseSaves(arrives());
    bool paid = false;
    const Owner shop;
    Payment::spendSocialPoints(3, ITEM, shop, [&] { paid = true; });
    game.pass(20'000);
    EXPECT_FALSE(paid);
    saves = {};

    restartConnected();
    EXPECT_EQ(Holding::ofPlayer().inventory, std::vector<int>{ITEM});
    EXPECT_EQ(onServer().inventory, std::vector<int>{ITEM});
    EXPECT_EQ(User::socialPoint(), 2);
    EXPECT_EQ(profileOnServer()["MemberPoints"].integer(), 2);

    // Nothing is held any more: another start sends nothing of it again.
    restartConnected();
    EXPECT_EQ(Holding::ofPlayer().inventory, std::vector<int>{ITEM});
    EXPECT_EQ(profileOnServer()["MemberPoints"].integer(), 2);
}

TEST_P(LostAnswers, AWinsPrizeStarsAndScoreCountOnce) {
    loseSaves(arrives());
    MapSteps::win("mountain", 0, 1, 2);
    const Owner level;
    User::save(level, {}, ResultVO{.score = 4321, .stars = 2, .difficulty = 1});
    game.pass(20'000);
    saves = {};

    restartConnected();
    restartConnected();
    const Json profile = profileOnServer();
    EXPECT_EQ(profile["PrizeStarsLevel1"].integer(), 2);
    EXPECT_EQ(profile["TopScore"].number(), 4321);
    EXPECT_EQ(onServer().stars, (std::map<int, int>{{1, 2}}));
}

INSTANTIATE_TEST_SUITE_P(HeldPlay, LostAnswers, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheSaveArrived" : "BeforeItArrived"; });

/// Another writer changes the member's copy before each of the game's saves: the game gives up merging for now, the
/// player goes on to what the save was for, and the next connection takes the play.
TEST_F(HeldPlay, ASaveThatAlwaysMeetsANewerCopyStillLetsThePlayerGoOn) {
    int written = 0;
    saves = [&](const HttpRequest&) -> std::optional<ScriptedHttp::Reply> {
        backOfficeSetsGems(1000 + ++written);
        return std::nullopt;
    };
    MapSteps::win("mountain", 0, 1, 2);
    bool goesOn = false;
    const Owner result;
    User::save(result, [&] { goesOn = true; });
    game.waitUntil([&] { return goesOn; }, "the save's answer");
    EXPECT_EQ(game.message(), "");
    EXPECT_GT(written, 3);
    saves = {};

    restartConnected();
    EXPECT_EQ(onServer(), (Holding{{{1, 2}}, 1000 + written}));
}

/// An answer that names another member than the session's own is no profile of this session: nothing of it is loaded
/// or saved, and the session ends here.
TEST_F(HeldPlay, AProfileOfAnotherMemberEndsTheSession) {
    const Holding before = onServer();
    const std::string bob = game.backend().addMember("bob@example.org", "secret-2", "Bob");
    game.backend().ask("savedata", {{"sid", bob}},
                       Form{{"MembersProfile", ServerCopy::wrap(R"(<player><gems>777</gems></player>)")}});
    game.host().http().intercept = [&](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        if (!contains(request.url, "getdata"))
            return std::nullopt;
        return ScriptedHttp::Reply{{200, game.backend().profile(bob).dump()}};
    };
    game.launch();
    game.waitUntil([&] { return !game.message().empty(); }, "the refusal");
    EXPECT_THAT(game.message(), HasSubstr("Your session has ended."));
    EXPECT_FALSE(User::loggedIn());
    EXPECT_NE(User::userVo().gems, 777);
    User::save();
    game.pass(1000);
    game.host().http().intercept = {};
    EXPECT_EQ(onServer(), before);
}

/// A share link and an account made for the device while play is held for the member: the one makes no account by
/// itself, the other starts afresh, and the member gets their play back.
TEST_F(HeldPlay, NoNewAccountTakesThePlayHeldForItsMember) {
    win(0, 3);
    guestPlaysAfterTheSessionEnded();
    EXPECT_THAT(told, HasSubstr("Your session has ended."));

    // A share link followed from this address makes no account for the device by itself.
    game.backend().visitShareLink(LocalBackend::FOUNDER);
    const auto sent = game.host().http().requests.size();
    game.launch();
    game.pass(1000);
    for (std::size_t request = sent; request < game.host().http().requests.size(); ++request)
        EXPECT_THAT(game.host().http().requests[request].url, Not(HasSubstr("register")));
    EXPECT_TRUE(User::userVo().guest());

    // A quick registration on the device is a new account, which starts afresh.
    bool registered = false;
    Owner owner;
    Connection::quickRegister(LocalBackend::FOUNDER, "", owner, [&] { registered = true; });
    game.waitUntil([&] { return registered; }, "the quick registration");
    game.pass(1000);
    EXPECT_FALSE(User::userVo().guest());
    EXPECT_EQ(Holding::ofPlayer(), Holding{});

    logIn();
    const Holding expected{{{0, 3}, {1, 2}}, 30 + 30 - PRICE, {ITEM}};
    EXPECT_EQ(Holding::ofPlayer(), expected);
    EXPECT_EQ(onServer(), expected);
}

} // namespace
} // namespace vuzido
