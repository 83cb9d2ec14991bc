/*
 * Sends messages through the logger and checks what comes out at each end: the trace, the hosting
 * page, the desktop console, the inspector and the panel on the stage. `BareHost` records traced
 * lines and posted messages and holds the mailboxes on which the logger listens, so a test can
 * play the console's side by calling them. The logger's settings are static, hence the fixture
 * resets them before each test. The console tests follow its handshake: ask for an id, receive
 * one, confirm it, then send what was queued.
 */
#include "game/shell/Embed.h"
#include "platform/display/Stage.h"
#include "platform/display/text/Fonts.h"
#include "platform/logger/Log.h"
#include "platform/logger/TraceUtils.h"
#include "platform/logger/outputs/DesktopConsoleLogger.h"
#include "platform/logger/outputs/InspectorLogger.h"
#include "platform/logger/outputs/LogPanel.h"
#include "platform/logger/outputs/RemoteCall.h"
#include "platform/logger/outputs/SceneLogger.h"
#include "support/BareHost.h"

#include <gmock/gmock.h>

namespace vuzido::modes {

struct Base {
    virtual ~Base() = default;
    // Passes itself as a `Base`, so the name `Regular` in the trace can only come from the type at
    // run time.
    void speak() const { info(*this, "Start {}", "Game"); }
};

struct Regular final : Base {};

} // namespace vuzido::modes

namespace vuzido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each call down as "where(text)", in order, so that one list shows which outputs a message
// reached. For the pop-up the colour stands in the place of the method.
struct RecordedPage final : PageBridge {
    std::string address() override { return ""; }
    void console(std::string_view method, std::string_view text) override { note(method, text); }
    void alert(std::string_view text) override { note("alert", text); }
    void writeToPopUp(std::string_view text, std::string_view color) override { note(color, text); }
    void note(std::string_view where, std::string_view text) { calls.push_back(fmt::format("{}({})", where, text)); }

    std::vector<std::string> calls;
};

class Logger : public testing::Test {
protected:
    Logger() { EveryWhereLogger::reset(); }

    /// Takes what was sent to the desktop console, as "mailbox method first-argument".
    std::vector<std::string> consoleCalls() {
        std::vector<std::string> calls;
        // The exchange empties the host's list, so each call returns just what was posted since
        // the last one. Messages to other mailboxes are dropped along with it.
        for (const auto& [mailbox, message] : std::exchange(host.posted, {})) {
            if (mailbox.starts_with(DesktopConsoleLogger::channel)) {
                const RemoteCall call = RemoteCall::decode(message);
                const Json& argument = call.arguments.at(0);
                // The channel's name is cut off, leaving "_IN" for the shared mailbox or "2_IN"
                // for that of id 2. A log call carries an object, of which the message is shown;
                // other calls carry a plain value.
                calls.push_back(fmt::format("{} {} {}", mailbox.substr(DesktopConsoleLogger::channel.size()),
                                            call.method,
                                            (argument.isObject() ? argument["message"] : argument).text()));
            }
        }
        return calls;
    }

    void consoleSends(const std::string& mailbox, const std::string& message) {
        // Throws when the logger does not listen there, so it also checks that the mailbox was
        // opened. The receiver is copied because a message such as `setID` may change the map
        // while it runs.
        const auto receiver = host.mailboxes.at(DesktopConsoleLogger::channel + mailbox);
        receiver(message);
    }

    RecordedPage page;
    BareHost host;
};

TEST_F(Logger, NamesTheLevelAndTheMostDerivedClassUntilSwitchedOff) {
    modes::Regular().speak();
    // An empty value is spelled "null", and the class may be given by its type instead of an
    // object.
    EveryWhereLogger::warn({}, &typeid(Stage));
    enableLogger(false);
    // Clears what the two earlier messages posted, so the check for emptiness concerns the last
    // one alone.
    host.posted.clear();
    error("unheard");

    EXPECT_THAT(host.traced, ElementsAre("[info] [vuzido.modes::Regular] Start Game", "[warn] [vuzido::Stage] null"));
    EXPECT_THAT(host.posted, IsEmpty());
}

TEST_F(Logger, HandsTextsToThePageAsTheyAre) {
    host.hostingPage = &page;
    // Sent while alerts and pop-ups are off, so it reaches the page's console and nothing else.
    // The fatal message then reaches all three, with the markup left as it was.
    log("quiet");
    EveryWhereLogger::alertEnabled = EveryWhereLogger::popEnabled = true;
    EveryWhereLogger::fatal("'<b>");
    EXPECT_THAT(page.calls, ElementsAre("log(quiet)", "error('<b>)", "alert(FATAL : '<b>)", "#FF0000('<b>)"));
}

TEST_F(Logger, TracesAnAnswerWithoutItsSecretsAtAnyDepth) {
    const Json answer = *Json::parse(R"({"a": {"Password": "x"}, "b": [1, {"sid": "x"}], "sid": "x"})");
    const std::string outer = TraceUtils::traceObject(answer);

    // The result joins the three top fields, with the nested ones inside them as JSON. The nested
    // ones are traced as lines of their own as well, and the secrets are masked in both.
    EXPECT_EQ(outer, R"(a - > {"Password":"********"}b - > [1,{"sid":"********"}]sid - > ********)");
    EXPECT_THAT(host.traced, testing::SizeIs(6));
    EXPECT_THAT(host.traced, testing::IsSupersetOf({"[log] Password - > ********", "[log] 1"}));
}

TEST_F(Logger, QueuesForTheDesktopConsoleUntilItGivesAFreeId) {
    // An entry in the map marks a mailbox as taken, here the shared one and that of id 1. The
    // logger therefore reports the first, listens on "__OUT" instead and asks with "_" as its
    // name.
    host.mailboxes[DesktopConsoleLogger::channel + "_OUT"] = nullptr;
    host.mailboxes[DesktopConsoleLogger::channel + "1_OUT"] = nullptr;
    log("first");
    // Long enough for the first request and one repetition a second later.
    host.pass(1100);
    EXPECT_THAT(consoleCalls(), ElementsAre("_IN mainConnectionAlreadyUsed ", "_IN requestID _", "_IN requestID _"));

    // A message that cannot be decoded is ignored and does not end the wait for an id.
    consoleSends("__OUT", "rubbish");
    consoleSends("__OUT", R"({"method": "setID", "arguments": ["1"]})");
    log("second");
    host.pass(3000);
    // Id 1 is taken, so it is turned down and not confirmed. The requests do not go on after an
    // answer, even a useless one; the next move is the console's.
    EXPECT_THAT(consoleCalls(), ElementsAre("_IN idAlreadyUsed 1"));

    consoleSends("__OUT", R"({"method": "setID", "arguments": ["2"]})");
    log("third");
    consoleSends("2_OUT", R"({"method": "setName", "arguments": ["game"]})");
    // Once an id is confirmed the queue is sent in order, and "third" goes out directly after it.
    EXPECT_THAT(consoleCalls(), ElementsAre("_IN confirmID 2", "2_IN log first", "2_IN log second", "2_IN log third",
                                            "2_IN setTabName game"));
}

TEST_F(Logger, TheDesktopConsoleIsAskedForAnIdAlsoAfterLoggingStops) {
    log("early");
    enableLogger(false);
    log("unheard");
    host.pass(2000);
    // Requests at 0, 1000 and 2000 ms: switching off stops new messages but not the handshake, so
    // "early" is still delivered below.
    EXPECT_THAT(consoleCalls(), ElementsAre("_IN requestID ", "_IN requestID ", "_IN requestID "));

    consoleSends("_OUT", R"({"method": "setID", "arguments": ["3"]})");
    host.pass(2000);
    EXPECT_THAT(consoleCalls(), ElementsAre("_IN confirmID 3", "3_IN log early"));
}

TEST_F(Logger, SpellsValuesOutForTheInspectorToADepthOfTwenty) {
    Json nested = Json::array({"text", Json::object()});
    // Wraps the innermost array 19 times, which makes it the twentieth level. Its text is still
    // spelled out, but the object inside it would be one level more and is marked with
    // `reachLimit`.
    for (int depth = 1; depth < 20; ++depth) {
        nested = Json::array({nested});
    }
    InspectorLogger::warn(nested, &typeid(Stage));

    ASSERT_EQ(host.posted.size(), 2);
    // Each message is posted in two parts, first the class name and then the value.
    const auto argumentOf = [&](int i) { return RemoteCall::decode(host.posted[i].second).arguments[0]["argument"]; };
    EXPECT_EQ(argumentOf(0)["value"].text(), "vuzido::Stage : ");
    Json value = argumentOf(1);
    for (int depth = 1; depth < 20; ++depth) {
        value = value["value"].items().at(0)["value"];
    }
    EXPECT_EQ(value["value"].dump(), R"([{"property":0,"value":{"type":"string","value":"text"}},)"
                                     R"({"property":1,"value":{"reachLimit":true,"type":"object"}}])");
}

TEST_F(Logger, ThePanelFollowsTheNewestRowUnlessItsThumbIsHeld) {
    Fonts::setDefault(Embed::SANS_FONT.bytes(), Embed::SANS_BOLD_FONT.bytes());
    Stage& stage = Stage::getInstance();
    addLogger(stage);
    const LogPanel& panel = *SceneLogger::content();
    log("plain");
    log(stage, "named");
    // A reference to the panel's own list, so rows that are logged later show up in it.
    const auto& rows = panel.rows().children();
    // A row that names a class has one more line, 15 high.
    EXPECT_DOUBLE_EQ(rows[1]->height(), rows[0]->height() + 15);

    for (int i = 0; i < 40; ++i) {
        log("row {}", i);
    }
    EXPECT_NEAR(rows.back()->globalBounds().bottom(), 320, 0.01);
    // At the end already, so scrolling further down must leave the thumb where it is.
    stage.dispatchEvent(WheelEvent(-3));
    EXPECT_EQ(panel.thumbTop(), 274);

    DisplayObject* thumb = stage.hitTest({390, 300});
    thumb->dispatchEvent(TouchEvent({.phase = TouchPhase::Began, .global = {390, 300}, .target = thumb}));
    // Dragged far above the top, the thumb stops at 0. No end of the touch follows, so it is still
    // held when the next row arrives.
    thumb->dispatchEvent(TouchEvent({.phase = TouchPhase::Moved, .global = {390, -50}, .target = thumb}));
    log("newer");
    EXPECT_EQ(panel.thumbTop(), 0);
    EXPECT_TRUE(rows.front()->visible);
}

} // namespace
} // namespace vuzido
