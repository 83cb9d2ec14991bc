/*
 * Runs the player's account through guest play, login, saving, refused or broken answers, logout
 * and registration. A LocalBackend answers the requests that BareHost receives, and host.stored
 * stands for the device's memory, so launch() is a restart and clearing the store makes a new
 * device. The helpers write what happened into events, in order, and settle() lets pending answers
 * arrive before a check. Tests change the network by replacing host.respond, and compare stars and
 * gems to see whose copy won.
 */
#include "game/player/User.h"

#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Settings.h"
#include "game/network/Server.h"
#include "game/player/Connection.h"
#include "game/player/SmallGame.h"
#include "game/shell/Application.h"
#include "game/shell/GenericPopup.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Strings.h"
#include "support/BareHost.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using namespace testing;

class Player : public Test {
protected:
    // The backend has to be reachable before the first launch, which may already ask it something.
    Player() {
        goOnline();
        launch();
    }

    /// A home page and a prize popup with nothing on them are all that these flows need.
    void startShell() {
        host.restart();
        Application::MOBILE_MODE = true;
        PageManager::getInstance().init(make<Sprite>());
        PageManager::getInstance().addPage<AbstractPage>(Pages::HOME);
        PageManager::getInstance().open(Pages::HOME);
        PopManager::getInstance().init(make<Sprite>());
        PopManager::getInstance().addPop<AbstractPopup>(Pops::PHYSICAL_PRIZE);
    }

    void settle() { host.pass(100); }
    // Empty when no popup is up, so an empty result also means that nothing is shown.
    static std::string message() { return Popup::getInstance().shown() ? Popup::getInstance().message().text() : ""; }
    static bool messageLocked() { return Popup::getInstance().locked(); }

    // Relies on the dialog's layout: the buttons are its last child, and the confirming one is the
    // first of them. The cast throws if that last child is not a Sprite.
    static void confirmDialog() {
        const auto& buttons = dynamic_cast<Sprite&>(*GenericPopup::getInstance().children().back());
        buttons.children().front()->dispatchEvent(Event::TRIGGERED);
    }

    /// Starts the game, or starts it again on the same device.
    void launch() {
        // The order matters: the settings must be loaded before the server takes its game id from
        // them, and the stored session is put in place before initData() looks for the progress.
        // No connection is made here; tests call connect() for that.
        startShell();
        installSmallGame();
        Settings::load(backend.settings());
        Server::getInstance().init(Settings::current().gameId);
        User::init();
        User::userVo().sessionID = User::localSID();
        User::initData();
    }

    void goOnline() {
        host.respond = [this](const HttpRequest& request) { return backend.answer(request); };
    }

    void answerWith(int status, const std::string& body) {
        // Copies status and body, as the answer is given after this call has returned.
        host.respond = [=](const HttpRequest&) { return HttpResponse{status, body}; };
    }

    // Adds "accepted" or "refused" to events. An answer that is neither adds nothing, which is how
    // a locked game shows.
    void connect() {
        User::connect(ConnectionType::Login, owner, [this](bool ok) { events.push_back(ok ? "accepted" : "refused"); });
        settle();
    }

    // Leaves "accepted" in events, which later expectations have to count or clear.
    std::string logIn() {
        std::string sid = backend.addMember("ann@example.org", "secret");
        User::registerLocalSID(sid);
        connect();
        return sid;
    }

    /// A member who has won 3 stars, on a device that has nothing of theirs but the session; gives the session.
    std::string onANewDevice() {
        const std::string sid = logIn();
        winAndSave(3);
        host.stored.clear();
        // Launches without a session, so the fresh device starts as a guest before the session is
        // registered.
        launch();
        User::registerLocalSID(sid);
        return sid;
    }

    // Each call adds 30 gems, so the gem count tells how many saves a copy has seen: 60 means two.
    // The stars are for the same first level and do not add up.
    void winAndSave(int stars, const std::optional<ResultVO>& result = {}) {
        User::registerProgression(stars, 0);
        User::userVo().addGems(30);
        User::save(owner, note("saved"), result);
        settle();
    }

    Callback note(const std::string& event) {
        // Keeps its own copy of the event, since the callback runs later.
        return [this, event] { events.push_back(event); };
    }

    static std::pair<int, int> starsAndGems() { return {User::getCurrentCharacter().stars(), User::userVo().gems}; }

    LocalBackend backend;
    BareHost host;
    Owner owner;
    std::vector<std::string> events;
};

TEST_F(Player, AGuestSavesAtOnceAndFindsEverythingAfterARestart) {
    const std::string deviceID = User::deviceID();
    User::mute();
    User::registerProgression(2, 0);
    User::save(owner, note("saved"));
    // Checked without settle(): a guest's save calls back at once and sends no request.
    EXPECT_THAT(events, ElementsAre("saved"));
    EXPECT_THAT(host.requests, IsEmpty());

    launch();
    // The launch has reset Config, so the muted volume can only come from the device's store.
    User::initVolume();
    EXPECT_TRUE(User::hasWon(0, 0, 0));
    EXPECT_EQ(Config::FX_VOLUME, 0);
    EXPECT_THAT(User::deviceID(), AllOf(deviceID, MatchesRegex("[a-zA-Z0-9]{32}")));
}

TEST_F(Player, ANewDeviceIdOwesNothingToTheGamesRandomSource) {
    randomSource().setSeed(7);
    const std::string first = User::deviceID();
    host.stored.clear();
    launch();
    // The same seed again: an id drawn from the game's random source would come out equal to the
    // first.
    randomSource().setSeed(7);
    EXPECT_THAT(User::deviceID(), AllOf(Ne(first), MatchesRegex("[a-zA-Z0-9]{32}")));
}

TEST_F(Player, AMemberFindsTheirProgressOnAnotherDevice) {
    const std::string sid = logIn();
    winAndSave(3);

    host.stored.clear();
    launch();
    // Drops the events of the first device, so that the order below is that of one connection.
    events.clear();
    User::signals().prizeEntriesArrived.connect(owner, note("entries"));
    User::signals().connected.connect(owner, note("connected"));
    User::registerLocalSID(sid);
    connect();

    EXPECT_THAT(starsAndGems(), Pair(3, 30));
    EXPECT_EQ(User::userVo().username, "ann");
    EXPECT_GT(User::userVo().referenceTime, 0);
    EXPECT_THAT(events, ElementsAre("accepted", "entries", "connected"));
}

TEST_F(Player, TheServerHonoursAResultAndItsClaim) {
    const std::string sid = logIn();
    winAndSave(1, ResultVO{.score = 900, .stars = 1, .difficulty = 2});
    EXPECT_EQ(host.requests.back().form->get("Score"), "900");
    EXPECT_FALSE(host.requests.back().form->find("PrizeStars")) << "the tutorial earns no prize stars";

    const int points = User::socialPoint();
    // Leaves the tutorial, where a result reports no prize stars, so that the next one counts for
    // prizes.
    User::tutorialZoneDone(false, false);
    // Score 1200, 2 stars, difficulty 2 and a claim on the prize of a scene; the 2 stars come back
    // below under level 2.
    winAndSave(3, ResultVO{1200, 2, 2, MatchingPrizeVO::forScene(10, 0)});
    EXPECT_EQ(host.requests.back().form->get("Bid"), "81");
    EXPECT_EQ(User::userVo().prizeEntries, backend.profile(sid)["PrizeEntries"].integer());

    // The points are read again after connecting, when the server's count has arrived.
    connect();
    EXPECT_EQ(User::socialPoint(), points + 10);
    EXPECT_EQ(User::userVo().prizeStarsLevel2, 2);
}

TEST_F(Player, PrizesAreListedOnceAndAnnouncedUntilASaveReportsThem) {
    logIn();
    backend.grantPrize("ann", {.type = "physical", .prize = "A kite"});
    connect();
    // The second connection brings the same prize again and must not list it twice.
    connect();
    ASSERT_EQ(User::userVo().prizes.size(), 1u);
    EXPECT_EQ(PopManager::getInstance().getCurrentId(), Pops::PHYSICAL_PRIZE);

    // The mark reaches the server with the next save; after that a connection announces nothing.
    User::userVo().markNotified(User::userVo().prizes[0].id);
    winAndSave(1);
    connect();
    EXPECT_FALSE(User::checkPrizes());
}

TEST_F(Player, ARefusedSaveStaysVisibleWhileTheFlowGoesOn) {
    logIn();
    answerWith(200, R"({"error":"Session expired"})");
    // Leaving the tutorial and the win both meet the refusal. The error is still up after one
    // hide(), yet the save's callback has run.
    User::tutorialZoneDone();
    settle();
    winAndSave(1);
    Popup::getInstance().hide();

    EXPECT_EQ(message(), "Error while saving\nSession expired");
    EXPECT_THAT(events, ElementsAre("accepted", "saved"));
}

TEST_F(Player, AnUnusableAnswerLocksTheGameAndLosesNothing) {
    logIn();
    events.clear();
    // A server error, a page that is not JSON, and JSON that is not an object. None of these is a
    // refusal, so neither callback may run.
    for (const auto& [status, body] : {std::pair{500, "{}"}, {200, "<html>"}, {200, "null"}, {200, "[1]"}}) {
        answerWith(status, body);
        for (const Callback& request : {Callback([&] { connect(); }), Callback([&] { winAndSave(2); })}) {
            // An open waiting message must give way to the locked one.
            Popup::getInstance().show("Please wait...");
            request();
            EXPECT_THAT(message(), HasSubstr("relaunch")) << body;
            EXPECT_TRUE(messageLocked()) << body;
        }
    }
    EXPECT_THAT(events, IsEmpty());
    launch();
    // Four answers with one save each: 4 x 30 = 120 gems, all from the device's own store.
    EXPECT_THAT(starsAndGems(), Pair(2, 120));
}

TEST_F(Player, ASaveThatNeverArrivedIsResumedUnlessTheServersCopyHasMovedOn) {
    const std::string sid = logIn();
    winAndSave(3);
    const std::string confirmed = backend.profile(sid)["MembersProfile"].text();
    answerWith(503, "");
    // The device now has 60 gems and the server 30, with this save still owed.
    winAndSave(3);

    goOnline();
    launch();
    connect();
    // Connecting keeps the device's 60 rather than falling back to the server's 30.
    EXPECT_THAT(starsAndGems(), Pair(3, 60));

    // Stands for a save from elsewhere: the server's copy now has 7 gems, and the next connection
    // takes it over the device's 60.
    backend.ask("savedata", {{"sid", sid}}, Form{{"MembersProfile", replaceAll(confirmed, "<ge>30", "<ge>7")}});
    launch();
    connect();
    EXPECT_THAT(starsAndGems(), Pair(3, 7));
}

TEST_F(Player, ADeviceThatNeverGotTheProfileDoesNotOverwriteIt) {
    const std::string sid = onANewDevice();

    // Valid JSON with neither a profile nor an error is unusable too, and locks the game.
    answerWith(200, R"({"status":"maintenance"})");
    connect();
    EXPECT_TRUE(messageLocked());

    // A refusal that does not end the session keeps it, so the play here is the member's, and joins theirs.
    answerWith(200, R"({"error":"Closed for the night"})");
    connect();
    EXPECT_EQ(message(), "Closed for the night");
    EXPECT_EQ(User::userVo().sessionID, sid);
    goOnline();
    winAndSave(1);
    EXPECT_EQ(events.back(), "saved");
    connect();
    // Best stars of 3 and 1, and 30 gems from each device: the play made before the profile
    // arrived is added, not put in its place.
    EXPECT_THAT(starsAndGems(), Pair(3, 60));
}

TEST_F(Player, TheCopyThatAConnectionLoadsIsTheDevicesOwnAtOnce) {
    onANewDevice();
    connect();

    launch();
    // The server gives nothing after the relaunch, so the 3 stars and 30 gems must have been
    // stored by the connection before.
    answerWith(200, R"({"error":"Closed for the night"})");
    connect();
    EXPECT_FALSE(User::userVo().guest());
    EXPECT_THAT(starsAndGems(), Pair(3, 30));
}

TEST_F(Player, ARefusedConnectionLeavesTheDevicesProgress) {
    winAndSave(2);
    // A session the backend does not know. Unlike the nightly closing, this refusal removes the
    // session, and the player goes on as a guest.
    User::registerLocalSID("stale");
    connect();

    EXPECT_THAT(events, ElementsAre("saved", "refused"));
    EXPECT_THAT(message(), Not(IsEmpty()));
    EXPECT_FALSE(messageLocked());
    EXPECT_THAT(starsAndGems(), Pair(2, 30));
    EXPECT_TRUE(User::userVo().guest());
    EXPECT_EQ(User::localSID(), "");
}

TEST_F(Player, OnlyTheLatestSaveCallsBackAndOnlyWhileItsOwnerLives) {
    logIn();
    User::save(owner, note("first"));
    // Asked before the first answer has arrived, so it takes over and "first" is not called.
    User::save(owner, note("second"));
    settle();
    // The temporary owner is gone at the end of this statement, before settle() delivers the
    // answer.
    User::save(Owner(), note("orphan"));
    settle();
    EXPECT_THAT(events, ElementsAre("accepted", "second"));
}

TEST_F(Player, LoggingOutEmptiesTheDeviceButKeepsTheSafetyCopy) {
    User::registerLocalSID("device", true);
    User::registerLocalBonusCode("gallant");
    logIn();
    winAndSave(3);
    User::signals().loggedOut.connect(owner, note("logged out"));
    User::disconnect();
    // The logout waits for this dialog.
    confirmDialog();
    settle();
    EXPECT_EQ(events.back(), "logged out");
    EXPECT_EQ(message(), "");

    launch();
    EXPECT_TRUE(User::userVo().guest());
    EXPECT_EQ(User::bonusCode(), "");
    EXPECT_THAT(starsAndGems(), Pair(0, 0));

    User::userVo().username = "ann";
    // An empty document from the server under ann's name: her safety copy has outlived the logout
    // and brings back 3 stars and 30 gems.
    User::initData(R"("<player/>")");
    EXPECT_THAT(starsAndGems(), Pair(3, 30));
}

TEST_F(Player, QuickRegistrationKeepsTheGuestsProgressHoweverItEnds) {
    // Checks after every attempt, failed or not, that the game is not locked and the guest's 2
    // stars and 30 gems are still there.
    const auto registerWith = [&](const char* bonusCode) {
        Connection::quickRegister(bonusCode, "", owner, note("registered"));
        settle();
        EXPECT_FALSE(messageLocked());
        EXPECT_THAT(starsAndGems(), Pair(2, 30));
    };
    winAndSave(2);

    // An unknown code, then a dead connection: neither may call back, so "registered" appears once
    // at the end.
    registerWith("nobody");
    answerWith(503, "");
    registerWith(LocalBackend::FOUNDER);
    EXPECT_EQ(message(), "Please, check your connection");
    EXPECT_TRUE(User::userVo().guest());

    goOnline();
    registerWith(LocalBackend::FOUNDER);
    EXPECT_THAT(events, ElementsAre("saved", "registered"));
    EXPECT_TRUE(User::isRegisteredByDevice());
    // Registering by device is not the same as being logged in.
    EXPECT_FALSE(User::loggedIn());
}

TEST_F(Player, AProgressionArrivingInQuickPlayLeavesTheRequestedLevel) {
    // Set after the fixture's launch, because installSmallGame resets Config.
    Config::QUICK_PLAY = true;
    logIn();
    EXPECT_FALSE(User::tutorialZone());

    winAndSave(1);
    // With -1 in first place the tutorial zone stands after the connection; before, connecting had
    // left it.
    Config::QUICK_PLAY_PARAMS = {-1, 0, 0};
    connect();
    EXPECT_TRUE(User::tutorialZone());
}

TEST_F(Player, PicturesComeFromTheProfileOrAreTheGamesOwn) {
    User::feed(Json::object({{"FreeUserAvatar800x1200", "me"},
                             {"ProfileImage338x338", "friend"},
                             {"Avatar338x338", "second choice"},
                             {"ProfileImage800x1200", "x/default_avatar.png"}}));
    // Types 1 and 2 fall back to pictures of the game's own, and the server's default_avatar.png
    // is not given out for any type. Type 3 prefers "friend" to "second choice".
    const std::pair<const char*, bool> byType[] = {
        {"me", false}, {"avatar/AvatarHead.png", true}, {"avatar/fem-avatar-1.png", true}, {"friend", false}};
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(User::getAvatarURLFromType(type), byType[type].first);
        // Set by the call above for the type just asked, so it has to be read before the next one.
        EXPECT_EQ(User::userVo().defaultAvatar, byType[type].second);
    }
}

TEST_F(Player, ShopEffectsLastForOneLevel) {
    User::signals().powerBoosted.connect(owner, note("glow"));
    User::setPowerfillerMultiplier(1.5);
    User::resetBonus();
    EXPECT_EQ(User::powerfillerMultiplier(), 1);
    // Raising the factor sends the signal once; the reset to 1 sends none.
    EXPECT_THAT(events, ElementsAre("glow"));

    User::updateTreasureBox("AB");
    User::updateTreasureBox("C");
    // Letters go to the front one at a time: "AB" becomes "BA", and C then comes before both.
    EXPECT_EQ(User::treasureBox(), "CBA");
}

} // namespace
} // namespace vuzido
