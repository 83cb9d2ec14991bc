/*
 * Starts the whole game on a scripted host with a local backend and checks where each start ends:
 * the page, the message, the requests sent and the player's stars and gems. The device, the player
 * and the intercepted answers are set up before the game boots, because the start itself already
 * asks for them. Launching the same driver again plays a restart on the same device, which is how
 * the tests see what was kept.
 */
#include "game/shell/ST.h"
#include "driver/GameDriver.h"
#include "driver/MapSteps.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/Popup.h"
#include "platform/runtime/Strings.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Gives `reply` to every request whose address holds `part`.
void intercept(GameDriver& game, const std::string& part, const ScriptedHttp::Reply& reply) {
    // The part and the reply are copied, because the lambda stays in the host after this function
    // has returned. The host has one such hook, so a second call replaces the first. An empty
    // result leaves the request to be answered as usual.
    game.host().http().intercept = [=](const HttpRequest& request) {
        return contains(request.url, part) ? std::optional(reply) : std::nullopt;
    };
}

/// Where the first request whose address holds `part` stands among all that were sent; -1 when none was.
std::ptrdiff_t firstRequest(GameDriver& game, std::string_view part) {
    const auto& requests = game.host().http().requests;
    const auto found =
        std::find_if(requests.begin(), requests.end(), [&](const auto& one) { return contains(one.url, part); });
    return found == requests.end() ? -1 : found - requests.begin();
}

bool requested(GameDriver& game, std::string_view part) {
    // Position 0 is a hit as well: it is the very first request.
    return firstRequest(game, part) >= 0;
}

std::pair<int, int> starsAndGems() {
    return {User::getCurrentCharacter().stars(), User::userVo().gems};
}

TEST(StartUp, TheScreenFollowsTheDeviceOrThePagesHeight) {
    // The phone ignores the page height and keeps its own screen. On the web 799 still gives the
    // small screen, while 800 and a height that is no number give the large one. The factor is the
    // screen's height over 1024: 1136 / 1024 = 1.109375. ash() goes by the width over 768 instead,
    // and only the phone's row tells the two apart, as the web screens are all 3 to 4.
    const struct {
        DeviceFacts device;
        const char* pageHeight;
        Rect screen;
        double widthFactor;
    } cases[] = {{HeadlessHost::iPhone(), "500", {0, 0, 640, 1136}, 1.109375},
                 {HeadlessHost::webPage(), "799", {0, 0, 450, 600}, 0.5859375},
                 {HeadlessHost::webPage(), "800", {0, 0, 600, 800}, 0.78125},
                 {HeadlessHost::webPage(), "tall", {0, 0, 600, 800}, 0.78125}};
    for (const auto& [device, pageHeight, screen, widthFactor] : cases) {
        GameDriver game({.device = device});
        game.host().setParameter("h", pageHeight);
        game.boot();
        EXPECT_EQ(Stage::getInstance().area(), screen) << pageHeight;
        EXPECT_DOUBLE_EQ(asw(), widthFactor);
        EXPECT_DOUBLE_EQ(ash(768), screen.width);
    }
}

TEST(StartUp, AGuestAndAMemberBothReachTheHomePageAndKeepTheirGems) {
    for (const Player player : {Player::Guest, Player::Member}) {
        GameDriver game({.device = HeadlessHost::iPhone(), .player = player});
        game.launch();
        EXPECT_EQ(game.page(), Pages::HOME);
        EXPECT_EQ(game.message(), "");
        // Only a member's start sends the device's facts; a guest's goes without.
        EXPECT_EQ(requested(game, "set-device-data"), player == Player::Member);

        User::userVo().gems = 77;
        User::save();
        game.step();
        game.launch();
        EXPECT_EQ(User::userVo().gems, 77);
    }
}

TEST(StartUp, AFileThatCannotBeLoadedOrReadIsNamedInALockedMessage) {
    for (const char* file : {"levels.xml", "properties.xml", "common.png", "islands.xml"}) {
        // One answer is an error status, the other arrives well but is cut off, so that both the
        // loading and the reading of each file fail once.
        for (const HttpResponse& response : {HttpResponse{.status = 404}, HttpResponse{200, "<data><cut off"}}) {
            GameDriver game;
            intercept(game, file, {response});
            game.boot();
            game.pass(1000);
            Popup::getInstance().hide(); // As any request does when it ends.
            EXPECT_THAT(game.message(), HasSubstr(file));
            EXPECT_TRUE(Popup::getInstance().locked());
        }
    }
}

TEST(StartUp, StopsWithAWordWhenThereIsNoNetworkNoServerOrNoSession) {
    {
        GameDriver game;
        game.host().device().reachable = false;
        game.boot();
        game.pass(1000);
        // Without a network the window itself shows the notice, and not even the version is asked
        // for.
        EXPECT_EQ(game.host().window().modals.size(), 1U);
        EXPECT_TRUE(game.host().http().requests.empty());
    }
    {
        GameDriver game;
        intercept(game, "getversion", {HttpResponse::failure("refused")});
        game.boot();
        game.pass(1000);
        EXPECT_EQ(game.message(), "Please, check your connection");
    }
    // Here the server answers, but the web page has no session to go on with. A guest on the phone
    // reaches the home page in the test above; the web page stops with an error.
    GameDriver game({.device = HeadlessHost::webPage()});
    game.launch();
    EXPECT_EQ(game.message(), "Error:\nConnection Failed");
}

TEST(StartUp, ANewerVersionSendsOnlyAnInstalledGameToTheUpgradePage) {
    for (const DeviceFacts& device : {HeadlessHost::android(), HeadlessHost::webPage()}) {
        GameDriver game({.device = device, .player = Player::Member});
        intercept(game, "getversion", {{200, R"({"version": "1.10"})"}});
        game.launch();
        EXPECT_EQ(game.page(), device.installed ? Pages::UPGRADE : Pages::HOME);
        // The upgrade page comes before the profile: a start that ends there never asks for the
        // member's data.
        EXPECT_EQ(requested(game, "getdata"), !device.installed);
    }
}

TEST(StartUp, QuickPlayOpensItsLevelWhetherTheProgressComesEarlyOrLate) {
    for (const double delayMs : {0, 3000}) {
        GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
        game.host().page()->location += "?test=true&editor=true&world=3&scene=2&level=5&sid=" + game.sessionId();
        // The profile is taken from the backend now and handed out at once or after 3000 ms; the
        // 5000 ms below leave room for the late one.
        intercept(game, "getdata", {{200, game.backend().profile(game.sessionId()).dump()}, delayMs});
        game.boot();
        game.pass(5000);
        EXPECT_EQ(game.page(), Pages::GAME);
        EXPECT_FALSE(User::tutorialZone());
        EXPECT_EQ((std::array{User::currentWorld(), User::currentScene(), User::currentLevel()}),
                  (std::array{3, 2, 5}));
        // The session id came in with the page's address, and it must not reach the trace from
        // there.
        EXPECT_THAT(join(game.host().device().traced, "\n"), Not(HasSubstr(game.sessionId())));
    }
}

TEST(StartUp, QuickPlayOfALevelThatDoesNotExistSaysSoAtHome) {
    // The indices are too high or negative, alone or together with a scene or level, and each must
    // end at home with a message instead of opening a level.
    for (const char* query : {"world=14", "world=-2", "world=0&scene=1", "world=-1&level=4"}) {
        GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
        game.host().page()->location += std::string("?editor=true&") + query;
        game.launch();
        EXPECT_EQ(game.page(), Pages::HOME) << query;
        EXPECT_THAT(game.message(), HasSubstr("does not exist"));
    }
}

TEST(StartUp, AnEndedSessionLeavesAGuestWhoseWinsAndGemsReachTheMembersNextLogin) {
    GameDriver game({.player = Player::Member});
    game.launch();
    MapSteps::win("mountain", 0, 0, 3);
    User::userVo().addGems(40);
    User::save();
    game.pass(500);
    // Ended on the server behind the game's back: the device still holds the session and learns of
    // its end only at the next launch.
    game.backend().ask("logout", {{"sid", game.sessionId()}});

    game.launch();
    game.waitUntil([&] { return !game.message().empty(); }, "the refusal");
    EXPECT_THAT(game.message(), StartsWith("Your session has ended."));
    game.dismissMessage();
    EXPECT_TRUE(game.showsPicture("Connect_Button"));
    EXPECT_FALSE(game.showsText("LOG OUT") || game.showsPicture("prize/Gift_Button"));
    // The guest goes on with what the member had on this device.
    EXPECT_EQ(starsAndGems(), std::pair(3, 40));

    // Played as a guest, so nothing is sent; then the member comes back.
    const auto sent = game.host().http().requests.size();
    MapSteps::win("mountain", 0, 1, 2);
    User::userVo().addGems(-15);
    User::save();
    EXPECT_EQ(game.host().http().requests.size(), sent);
    game.logInThroughTheForm();
    // The guest's play is added to the member's: 3 + 2 stars on two different levels, and 40 - 15
    // gems.
    EXPECT_EQ(starsAndGems(), std::pair(5, 25));

    game.launch();
    game.waitUntil(User::loggedIn, "the start");
    EXPECT_EQ(game.message(), "");
    // The same numbers after another start show that the merged play is not counted a second time.
    EXPECT_EQ(starsAndGems(), std::pair(5, 25));
}

TEST(StartUp, ThePhonesDeviceFactsAreAnsweredBeforeAPrizeIsAnnouncedAndSaved) {
    constexpr double DEVICE_FACTS_TAKE_MS = 1500;
    GameDriver game({.device = HeadlessHost::iPhone(), .player = Player::Member});
    game.backend().grantPrize(GameDriver::USERNAME, {.type = "gems", .prize = "300"});
    std::map<std::string, double> sentAt;
    game.host().http().intercept = [&](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        for (const char* operation : {"set-device-data", "savedata"}) {
            // emplace keeps the first time of each operation, so later saves do not move it.
            if (contains(request.url, operation))
                sentAt.emplace(operation, gameTime());
        }
        if (!contains(request.url, "set-device-data"))
            return std::nullopt;
        // The backend's real answer, only held back, so that a save sent too early would show in
        // the times.
        return ScriptedHttp::Reply{game.backend().answer(request), DEVICE_FACTS_TAKE_MS};
    };
    game.launch();
    game.waitForPopup(Pops::PRIZE);
    game.waitUntil([&] { return game.showsPicture("Awesome_Button"); }, "the prize's save");

    // Must stop the test here, since the lookup below would quietly insert a time of 0 for a
    // request that was never sent.
    ASSERT_EQ(sentAt.size(), 2u);
    // At least the full delay lies between the two, so the save waited for the answer and not
    // merely for the sending.
    EXPECT_GE(sentAt["savedata"] - sentAt["set-device-data"], DEVICE_FACTS_TAKE_MS);
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(User::userVo().gems, 300);
    EXPECT_EQ(game.backend().profile(game.sessionId())["RecentWeeklyPrizes"].items().at(0)["notified"].integer(), 1);
}

} // namespace
} // namespace vuzido
