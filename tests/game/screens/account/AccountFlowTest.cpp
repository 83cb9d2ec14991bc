/*
 * Plays the login, referral and registration popups of a running game by taps and typing, with a
 * local backend as the server. The fixture's open shows a popup and hands it a counting callback,
 * fill and submit work its form, and expectMessage reads the message box and dismisses it. The
 * callback count tells whether a popup handed control back once or not at all. Server faults come
 * from an HTTP intercept, which stays in force until it is replaced or cleared.
 */
#include "driver/GameDriver.h"
#include "game/data/Config.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/display/controls/TextInput.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

constexpr char FRIEND[] = "bea@example.org";
constexpr char NO_CONNECTION[] = "Please, check your connection";

class AccountFlow : public testing::Test {
protected:
    // Bea exists before a test launches the game, so FRIEND serves both as a valid referrer and as
    // an address that is already taken.
    AccountFlow() { game.backend().addMember(FRIEND, "her-secret", "Bea", "Baker"); }

    void open(std::string_view popup) {
        PopManager::getInstance().open(popup, AccountParams{[this] { ++callbacks; }});
    }

    // Takes the first match on the stage. A missing name throws from at(0), and a match that is no
    // TextInput throws from the cast.
    static TextInput& field(std::string_view name) {
        return dynamic_cast<TextInput&>(*StageQuery::all([name](auto& one) { return one.name == name; }).at(0));
    }

    /// Touches each field, selects what it holds and types over it.
    void fill(const Form& texts) {
        for (const auto& [name, text] : texts) {
            game.tap(field(name));
            game.host().key({.keyCode = 'A', .control = true});
            game.host().type(text);
        }
    }

    void fillRegistration(const std::string& email) {
        // The password holds an ampersand, an equals sign and a space, which must be escaped on
        // the way to the server; a later login with the same text shows that they arrived whole.
        fill({{"firstname", "Cy"}, {"lastname", "Cole"}, {"email", email}, {"pass", "a&b= c"}});
    }

    void submit() {
        game.tapPicture(game.showsPicture("Submit_Button") ? "Submit_Button" : "buttons/Submit_Button");
        game.pass(200);
    }

    void expectMessage(std::string_view text) {
        EXPECT_EQ(game.message(), text);
        EXPECT_FALSE(Popup::getInstance().locked()) << text;
        game.dismissMessage();
    }

    /// From now on the server gives this reply to one operation.
    void script(const std::string& operation, const ScriptedHttp::Reply& reply) {
        // Operation and reply are captured by value because the intercept outlives this call. A
        // request for another operation yields nullopt and is answered as usual; a second script
        // replaces the first, so one operation is scripted at a time.
        game.host().http().intercept = [operation, reply](const HttpRequest& request) {
            return Url::query(request.url).get("fginit2") == operation ? std::optional(reply) : std::nullopt;
        };
    }

    GameDriver game;
    int callbacks = 0;
};

TEST_F(AccountFlow, AGuestBecomesAMemberAndFindsTheirProgressOnAnotherDevice) {
    game.launch();
    User::tutorialZoneDone(true, false);
    User::setCurrentWorld(Config::worldIndex("mountain"));
    User::registerProgression(3, 5000);
    User::userVo().addGems(40);
    User::save();

    open(Pops::LOGIN);
    game.tapPicture("Get_Gems_Button");
    fill({{"email", FRIEND}, {"name", "Cy"}});
    submit();
    ASSERT_EQ(game.popup(), Pops::CONGRATS);
    // The 40 gems collected as a guest and 250 for naming a friend make 290.
    EXPECT_TRUE(game.showsText("00290"));

    game.tapPicture("Awesome_Button");
    EXPECT_EQ(field("firstname").text(), "Cy");
    fillRegistration("cy@example.org");
    submit();
    ASSERT_EQ(game.popup(), Pops::THANK_YOU);
    EXPECT_TRUE(game.showsText("BEA"));
    // The callback waits for the thank-you popup to be left; the registration alone does not run
    // it.
    EXPECT_EQ(callbacks, 0);
    game.tapPicture("ThankYouButton");
    EXPECT_EQ(callbacks, 1);

    open(Pops::LOGIN);
    EXPECT_TRUE(game.showsText("cy@example.org"));
    game.tapText("LOG-OUT");
    game.tapPicture("Submit_Button");
    game.waitForPopup("");
    EXPECT_TRUE(User::userVo().guest());
    EXPECT_EQ(User::userVo().gems, 0);

    // With the storage emptied the game starts as on a new device, so the gems, points and stars
    // checked below have to come from the server.
    game.host().storage().stored.clear();
    game.launch();
    game.pass(3000);
    game.tapPicture("Connect_Button");
    ASSERT_EQ(game.popup(), Pops::LOGIN);
    // No field is tapped here: the name field must already have the focus, Tab must lead to the
    // password and Enter must submit.
    game.host().type("cy");
    game.host().key({Key::TAB});
    game.host().type("a&b= c");
    game.host().key({Key::ENTER});
    game.waitForPopup("");
    EXPECT_EQ(game.message(), "Welcome\n\u2068Cy Cole\u2069") << "the name stands in an isolate of its own";
    EXPECT_EQ(User::userVo().gems, 540);
    EXPECT_EQ(User::socialPoint(), 5);
    EXPECT_EQ(User::getCurrentCharacter().stars(), 3);

    game.pass(2100);
    EXPECT_EQ(game.message(), "");
    // Still one call: neither the log-out nor this login, which Connect_Button opened, ran the
    // fixture's callback.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AccountFlow, AVisitToAShareLinkBringsTheReferrersGiftOnce) {
    game.backend().visitShareLink("bea");
    // The save takes 3000 ms, long enough to see the popup hold back its next button until the
    // answer is in.
    script("savedata", {.response = {200, "{}"}, .delayMs = 3000});
    game.launch();
    game.waitForPopup(Pops::IP_REFERRED);
    EXPECT_TRUE(game.showsText("Bea"));
    EXPECT_TRUE(game.showsText("00250"));
    EXPECT_TRUE(game.showsText("Saving Gems..."));
    EXPECT_FALSE(game.showsPicture("buttons/next"));

    game.pass(3100);
    game.tapPicture("buttons/next");
    EXPECT_EQ(game.popup(), "");

    // A second launch must neither show the gift again nor add to it: 250 gems, not 500.
    game.launch();
    game.pass(1000);
    EXPECT_EQ(game.popup(), "");
    EXPECT_EQ(User::userVo().gems, 250);
    open(Pops::LOGIN);
    game.tapPicture("buttons/Register_Button");
    EXPECT_EQ(game.popup(), Pops::REGISTER);
}

TEST_F(AccountFlow, LoginSaysWhatIsWrongAndKeepsWhatWasTyped) {
    game.launch();
    open(Pops::LOGIN);
    submit();
    expectMessage("Please enter\nan username!");
    // From here on the name is not typed again, so the login at the end succeeds only if the popup
    // kept it through the refusals.
    fill({{"username", "bea"}});
    submit();
    expectMessage("Please enter\na password!");
    fill({{"password", "a guess"}});
    submit();
    expectMessage("Wrong username\nor password");

    fill({{"password", "her-secret"}});
    // A broken connection and a well-formed reply without login data must be told to the player in
    // the same way.
    for (const HttpResponse& fault : {HttpResponse::failure("cut"), HttpResponse{200, "{}"}}) {
        script("login", {fault});
        submit();
        expectMessage(NO_CONNECTION);
        EXPECT_FALSE(User::loggedIn());
    }
    game.host().http().intercept = nullptr;
    submit();
    EXPECT_EQ(game.message(), "Welcome\n\u2068Bea Baker\u2069");

    // The greeting's time running out must not take a later message with it.
    Popup::getInstance().show("Logging out", true);
    game.pass(2100);
    EXPECT_EQ(game.message(), "Logging out");
}

TEST_F(AccountFlow, ALoginWhoseProfileIsRefusedNeverSavesOverTheMembersProgress) {
    game.launch();
    open(Pops::LOGIN);
    // The login itself goes through and the profile request after it is refused. The player must
    // not count as logged in then, or a save could replace progress that was never loaded.
    script("getdata", {HttpResponse{200, R"({"error": "Try later"})"}});
    fill({{"username", "bea"}, {"password", "her-secret"}});
    submit();
    expectMessage("Try later");
    EXPECT_FALSE(User::loggedIn());

    const auto requests = game.host().http().requests.size();
    User::save();
    EXPECT_EQ(game.host().http().requests.size(), requests);
}

TEST_F(AccountFlow, AnUnknownFriendLeadsBackToTheFormWithTheSameCallback) {
    game.launch();
    open(Pops::BONUS_CODE);
    submit();
    expectMessage("Enter a Friendship Referral Email");

    // Both ways out of the error popup must lead back to the form, since the next fill needs its
    // email field.
    for (const char* exit : {"error/Try_Again_Button", "buttons/Exit"}) {
        fill({{"email", "nobody@example.org"}});
        submit();
        ASSERT_EQ(game.popup(), Pops::ERROR);
        EXPECT_EQ(game.message(), "");
        game.tapPicture(exit);
    }
    script("register", {HttpResponse::failure("cut")});
    fill({{"email", FRIEND}});
    submit();
    expectMessage(NO_CONNECTION);
    EXPECT_EQ(field("email").text(), FRIEND);
    EXPECT_TRUE(User::userVo().guest());
    EXPECT_EQ(User::bonusCode(), "");

    EXPECT_EQ(callbacks, 0);
    // Skipping runs the callback given at the first opening, which has survived two trips through
    // the error popup.
    game.tapPicture("Skip_Button");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(game.popup(), "");
}

TEST_F(AccountFlow, APopupThatTheCallbackOpensStays) {
    game.launch();
    // The login popup runs this callback as it closes. If it closed the current popup after the
    // call, the profile would vanish at once.
    PopManager::getInstance().open(Pops::LOGIN,
                                   AccountParams{[] { PopManager::getInstance().open(Pops::PROFILE); }, true});
    EXPECT_FALSE(game.showsText("Username: "));
    game.tapPicture("buttons/Exit");
    EXPECT_EQ(game.popup(), Pops::PROFILE);
}

TEST_F(AccountFlow, RegistrationShowsEveryRefusal) {
    game.launch();
    open(Pops::REGISTER);
    submit();
    expectMessage("Please fill in each field!");
    // The address is refused first for want of a referrer and then, once a bonus code is
    // registered, because Bea already has it.
    fillRegistration(FRIEND);
    submit();
    expectMessage("Referrer's email is incorrect");

    User::registerLocalBonusCode(FRIEND);
    submit();
    expectMessage("This email is\nalready registered");

    fillRegistration("cy@example.org");
    // The referrer is checked before the registration is sent. Errors of the registration are cut
    // at the semicolon, so "Too short" is shown alone, while the message of the check is shown
    // whole.
    const std::tuple<const char*, HttpResponse, const char*> faults[] = {
        {"checkreferrer", {200, R"({"error": "Closed; come later"})"}, "Closed; come later"},
        {"checkreferrer", HttpResponse::failure("cut"), NO_CONNECTION},
        {"register", {200, R"({"error": "Too short;Too plain"})"}, "Too short"},
        {"register", HttpResponse::failure("cut"), NO_CONNECTION},
    };
    for (const auto& [operation, response, shown] : faults) {
        script(operation, {response});
        submit();
        expectMessage(shown);
    }
    EXPECT_EQ(User::userVo().gems, 0);

    // A save that fails after the registration does not undo it: the thank-you popup opens, and
    // the error is told once.
    script("savedata", {{200, R"({"error": "Disk full"})"}});
    submit();
    EXPECT_EQ(game.popup(), Pops::THANK_YOU);
    expectMessage("Error while saving\nDisk full");
    EXPECT_EQ(game.message(), "");
}

TEST_F(AccountFlow, APopupCanCloseWhileItsRequestOrPictureIsUnderWay) {
    game.launch();
    // Answers still come from the backend, but 500 ms late. submit lets 200 ms pass, so the
    // request is open when the popup is closed.
    game.host().http().intercept = [this](const HttpRequest& request) {
        return ScriptedHttp::Reply{game.backend().answer(request), 500};
    };
    const std::pair<const char*, Form> popups[] = {
        {Pops::LOGIN, {{"username", "bea"}, {"password", "her-secret"}}},
        {Pops::BONUS_CODE, {{"email", FRIEND}}},
        {Pops::REGISTER, {{"firstname", "a"}, {"lastname", "b"}, {"email", "c@d"}, {"pass", "e"}}},
        {Pops::THANK_YOU, {}},
        {Pops::WELCOME, {}},
        {Pops::IP_REFERRED, {}},
        {Pops::CONGRATS, {}},
    };
    for (const auto& [popup, texts] : popups) {
        User::signals().picturesOutdated.emit();
        User::userVo().sessionID = "anything, so that saves are sent";
        open(popup);
        if (!texts.empty()) {
            fill(texts);
            submit();
            EXPECT_EQ(game.message(), "Please wait...") << popup;
        }
        PopManager::getInstance().close();
        // This lets late replies arrive after the popup is gone; they must open nothing, lock
        // nothing and run no callback.
        game.pass(1500);
        EXPECT_EQ(game.popup(), "") << popup;
        EXPECT_FALSE(Popup::getInstance().locked()) << popup;
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AccountFlow, TheProfileListingShowsNoSessionId) {
    game.launch();
    User::registerLocalSID("SECRET-1");
    // The ids stand under a key of their own, in a nested object, inside an address and in two
    // picture fields. They share one prefix, so a single search below covers them.
    User::feed(*Json::parse(R"({"Username": "bea", "sid": "SECRET-2", "more": [{"Session_ID": "SECRET-3", "n": 4}],
        "home": "http://a.example/?s=SECRET-1", "MembersProfile": "SECRET-4", "Avatar338x338": "SECRET-5"})"));
    open(Pops::PROFILE);
    EXPECT_TRUE(game.showsText(" Username - > bea\n"));
    EXPECT_TRUE(game.showsText(R"( more - > [{"n":4}])"));
    EXPECT_FALSE(game.showsText("SECRET"));
}

} // namespace
} // namespace vuzido
