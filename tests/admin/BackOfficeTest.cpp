/*
 * Drives the back office as an operator would, by typing, clicking and reading the screen, against
 * a test backend that holds the members' progressions. Each test stores a profile, launches the
 * page, logs in and edits the gem count, then compares what the screen says with what the backend
 * has stored. Where an answer must be late, broken or a refusal, an intercept on the scripted HTTP
 * takes the place of the backend's own reply.
 */
#include "admin/ToolFixture.h"
#include "admin/backoffice/Main.h"
#include "game/data/ServerCopy.h"
#include "platform/runtime/Strings.h"

namespace vuzido::admin {
namespace {

constexpr char PASSWORD[] = "secret-1";

class BackOfficeTest : public ToolFixture {
protected:
    // Returns the session in which the profile was saved. It stands for the member's own game,
    // apart from the sessions that the back office opens, and the tests use it to read and change
    // the stored copy behind the page's back.
    std::string addMember(const std::string& name, const std::string& profile) {
        std::string sid = backend.addMember(name + "@example.org", PASSWORD);
        backend.ask("savedata", {{"sid", sid}}, Form{{"MembersProfile", profile}});
        return sid;
    }

    // Tab moves from the name to the password and Enter sends the form. `settle` comes last so
    // that callers can look at the outcome at once, unless a test has delayed the answer.
    void logIn(std::string_view name, std::string_view password = PASSWORD) {
        fill("Login", name);
        host.key({.keyCode = Key::TAB});
        host.type(password);
        host.key({.keyCode = Key::ENTER});
        settle();
    }

    // Asks the backend rather than the page, so a save that is only claimed on the screen does not
    // pass.
    std::string stored(const std::string& sid) { return backend.profile(sid)["MembersProfile"].text(); }
};

// Ann's profile is a JSON object with the document under "xml", Bob's is what `ServerCopy::wrap`
// makes. Both must load, and both are stored in the wrapped form after a save.
TEST_F(BackOfficeTest, ChangesOnlyTheRootGemCountOfEitherStoredForm) {
    // The `ge` inside `tt` comes first and must stay as it is: a search for the first `ge`
    // anywhere would show "1," in place of 40.
    const std::string document = R"(<?xml version="1.0" ?><player><tt><ge>1,</ge></tt ><ge>40</ge></player>)";
    const std::string ann = addMember("ann", Json::object({{"xml", document}}).dump());
    const std::string bob = addMember("bob", ServerCopy::wrap("<player><inventory>3</inventory></player>"));
    launch<Main>();

    logIn("ann");
    EXPECT_EQ(textOf("Gems"), "40");
    // The largest signed 32-bit number, and the highest count accepted; one more is refused in a
    // later test.
    fill("Gems", "2147483647");
    click("Save");
    EXPECT_TRUE(shows("Saved: 2147483647 gems, in place of 40"));
    EXPECT_EQ(stored(ann),
              ServerCopy::wrap("<player>\n  <tt>\n    <ge>1,</ge>\n  </tt>\n  <ge>2147483647</ge>\n</player>"));
    // The confirmation covers nothing: the next count goes straight into the field.
    fill("Gems", "39");
    click("Save");
    EXPECT_TRUE(shows("Saved: 39 gems, in place of 2147483647"));
    EXPECT_THAT(stored(ann), testing::HasSubstr("<ge>39</ge>"));

    click("LOGOUT");
    logIn("bob");
    // Without a `ge` the field is empty rather than 0, since none and zero are different answers.
    // Saving 0 then adds the element at the end of the root.
    EXPECT_EQ(textOf("Gems"), "");
    fill("Gems", "0");
    click("Save");
    EXPECT_TRUE(shows("Saved: 0 gems, in place of none"));
    EXPECT_EQ(stored(bob), ServerCopy::wrap("<player>\n  <inventory>3</inventory>\n  <ge>0</ge>\n</player>"));
}

TEST_F(BackOfficeTest, WritesNothingOverAProgressionThatChangedSinceItWasRead) {
    const std::string sid = addMember("ann", ServerCopy::wrap("<player><lv>3</lv><ge>40</ge></player>"));
    launch<Main>();
    logIn("ann");
    // Ann wins a level on her phone meanwhile.
    backend.ask("savedata", {{"sid", sid}},
                Form{{"MembersProfile", ServerCopy::wrap("<player><lv>3,2</lv><ge>45</ge></player>")}});
    fill("Gems", "100");
    click("Save");
    // The stored count went from 40 to 45 after the page read it, so the first Save only reports
    // this. The stored copy stays untouched and the typed 100 stays in the field, ready for a
    // second Save.
    EXPECT_TRUE(shows("now holds 45 gems. Save again"));
    EXPECT_EQ(stored(sid), ServerCopy::wrap("<player><lv>3,2</lv><ge>45</ge></player>"));
    EXPECT_EQ(textOf("Gems"), "100");
    click("Save");
    EXPECT_TRUE(shows("Saved: 100 gems, in place of 45"));
    // The second Save changes the newer copy, not the one read at login: the level is "3,2", as
    // won on the phone, and only the gems differ.
    EXPECT_EQ(stored(sid), ServerCopy::wrap("<player>\n  <lv>3,2</lv>\n  <ge>100</ge>\n</player>"));

    const std::string kept = stored(sid);
    backend.ask("savedata", {{"sid", sid}}, Form{{"MembersProfile", ServerCopy::wrap("<player><ge>1</ge></player>")}});
    // Only the reading of the data is replaced, by a document whose tags are never closed; the
    // other requests still reach the backend. The page therefore meets a changed progression that
    // it cannot read, and must leave the stored one alone.
    host.http().intercept = [](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        if (!contains(request.url, "getdata"))
            return std::nullopt;
        return ScriptedHttp::Reply{{200, R"({"MembersProfile":"\"<player><ge>\""})"}};
    };
    fill("Gems", "7");
    click("Save");
    EXPECT_TRUE(shows("could not\nbe read again: nothing was saved"));
    EXPECT_EQ(stored(sid), ServerCopy::wrap("<player><ge>1</ge></player>"));
}

/// A member keeps only so many sessions, so the back office must not use them up while the member plays.
TEST_F(BackOfficeTest, EndsEverySessionItOpensSoThatTheMembersOwnLasts) {
    // This session is opened before all the others and has to outlast them.
    const std::string game = addMember("ann", ServerCopy::wrap("<player><ge>40</ge></player>"));
    // Each edit in a page of its own, as an operator who opens the back office for each.
    for (int edit = 0; edit < 25; ++edit) {
        launch<Main>();
        logIn("ann");
        fill("Gems", std::to_string(edit));
        click("Save");
        ASSERT_TRUE(shows("Saved")) << edit;
    }
    EXPECT_EQ(stored(game), ServerCopy::wrap("<player>\n  <ge>24</ge>\n</player>"));
    // The profile is asked for with the first session, so an answer without an error shows that 25
    // logins have not pushed it out.
    EXPECT_FALSE(backend.profile(game)["error"].truthy());

    // Leaving the page ends the session that it holds, and the next Save opens another.
    click("LOGOUT");
    logIn("ann");
    // Going inactive stands for leaving the page. The logout has to be the last request made, and
    // the Save after the return works without logging in by hand.
    host.engine().setActive(false);
    settle();
    EXPECT_THAT(host.http().requests.back().url, testing::HasSubstr("logout"));
    host.engine().setActive(true);
    fill("Gems", "3");
    click("Save");
    EXPECT_TRUE(shows("Saved"));
    EXPECT_EQ(stored(game), ServerCopy::wrap("<player>\n  <ge>3</ge>\n</player>"));
}

TEST_F(BackOfficeTest, RefusesACountThatTheGameCouldNotRead) {
    const std::string profile = ServerCopy::wrap("<player><ge>40</ge></player>");
    const std::string sid = addMember("ann", profile);
    launch<Main>();
    logIn("ann");
    // Covers a blank, words, a sign, a fraction, an exponent, a trailing unit and 2147483648, one
    // above the highest count.
    for (const char* count : {" ", "many", "-1", "1.5", "1e3", "12 gems", "2147483648"}) {
        fill("Gems", count);
        click("Save");
        EXPECT_TRUE(shows("whole number")) << count;
    }
    // A save would lay the document out again with line breaks, so equality with the original text
    // shows that nothing was written, not even the same count.
    EXPECT_EQ(stored(sid), profile);
    // The refusal covers nothing: the count typed next is the one saved.
    fill("Gems", "12");
    click("Save");
    EXPECT_TRUE(shows("Saved: 12 gems, in place of 40"));
}

/// The server has kept the first Save before its answer arrives. A Save meanwhile would take the place of the request
/// under way, and be refused for not knowing that copy.
TEST_F(BackOfficeTest, ASaveMadeBeforeTheLastIsAnsweredWaitsForIt) {
    const std::string sid = addMember("ann", ServerCopy::wrap("<player><ge>40</ge></player>"));
    launch<Main>();
    logIn("ann");
    constexpr double ANSWER_MS = 1000;
    host.http().intercept = [this](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        if (!contains(request.url, "savedata"))
            return std::nullopt;
        // The backend handles the request at once and only its answer is held back. That is why
        // the new count is already stored right after the click, while the page is still waiting.
        return ScriptedHttp::Reply{backend.answer(request), ANSWER_MS};
    };
    fill("Gems", "4322");
    click("Save");
    ASSERT_THAT(stored(sid), testing::HasSubstr("<ge>4322</ge>"));
    click("Save");
    // The second Save grew from the copy that the first one wrote.
    host.pass(2 * ANSWER_MS);
    // Both numbers are 4322 because the second Save started from the result of the first. Had it
    // started from the copy read at login, it would have named 40.
    EXPECT_TRUE(shows("Saved: 4322 gems, in place of 4322"));
    const auto count = [this](std::string_view operation) {
        return std::ranges::count_if(
            host.http().requests, [operation](const HttpRequest& request) { return contains(request.url, operation); });
    };
    // Queued saves must not leave a session open: by now there is one logout for each login.
    EXPECT_EQ(count("fginit2=logout"), count("fginit2=login"));
}

TEST_F(BackOfficeTest, EveryWaitEndsInAMessageOrTheNextScreen) {
    // The root is never closed, so login succeeds but the progression cannot be loaded, which the
    // third case below relies on.
    addMember("ann", ServerCopy::wrap("<player>"));
    launch<Main>();
    logIn("ann", "wrong");
    click("Wrong username\nor password");

    host.http().intercept = [](const HttpRequest&) { return ScriptedHttp::Reply{HttpResponse::failure("down"), 1000}; };
    logIn("ann");
    // Clicking the wait notice must not dismiss it while the request is under way. Only the
    // failure, arriving after 1000 ms, replaces it.
    click("Please Wait...");
    EXPECT_TRUE(shows("Please Wait..."));
    host.pass(1000);
    click("Fail to connect, retry later...");

    host.http().intercept = nullptr;
    logIn("ann");
    click("Error while loading datas");
    EXPECT_FALSE(shows("Gems"));

    // A logout can fail as well. An error sent by the server is shown in its own words, while a
    // bare "false" gives the general connection message. After either one LOGOUT can be clicked
    // again, and the last attempt, answered by the backend itself, leads back to the login screen.
    host.http().intercept = [](const HttpRequest&) { return ScriptedHttp::Reply{{200, R"({"error":"Not now"})"}}; };
    click("LOGOUT");
    click("Not now");
    host.http().intercept = [](const HttpRequest&) { return ScriptedHttp::Reply{{200, "false"}}; };
    click("LOGOUT");
    click("Fail to connect, retry later...");
    host.http().intercept = nullptr;
    click("LOGOUT");
    EXPECT_TRUE(shows("LOGIN"));
}

} // namespace
} // namespace vuzido::admin
