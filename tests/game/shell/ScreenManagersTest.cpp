/*
 * Drives the page manager, the popup manager and the message box directly, on a headless host with
 * bare pages and popups named "a" and "b". The managers are singletons, so the fixture gives them
 * new containers and registers the ids again for each test. Callbacks write into a shared list of
 * notes, from which their order and the popup shown at that moment can be read.
 */
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/display/Stage.h"
#include "platform/hosts/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using testing::ElementsAre;

struct ScreenManagersTest : testing::Test {
    ScreenManagersTest() {
        pages.init(Stage::getInstance().add<Sprite>());
        popups.init(Stage::getInstance().add<Sprite>());
        for (const char* id : {"a", "b"}) {
            pages.addPage<AbstractPage>(id);
            popups.addPop<AbstractPopup>(id);
        }
    }

    /// Notes `what`, and the popup shown at that moment.
    Callback note(const std::string& what) {
        // The id is read when the callback runs, not when it is made; that is how a note tells
        // whether the next popup was already in place.
        return [this, what] { notes.push_back(what + ":" + popups.getCurrentId()); };
    }

    // Must stay the first member, so that the host exists before the managers are fetched and the
    // constructor body uses the stage.
    HeadlessHost host;
    PageManager& pages = PageManager::getInstance();
    PopManager& popups = PopManager::getInstance();
    Owner owner;
    std::vector<std::string> notes;
};

TEST_F(ScreenManagersTest, AReplacementRunsTheBackFunctionAndOnlyACloseRunsTheCloseCallback) {
    popups.open("a", {}, {owner, note("back a")});
    popups.setCloseCallback(owner, note("close"));
    popups.open("unknown");
    popups.open("b", {}, {owner, note("back b")});
    EXPECT_EQ(popups.getContainer().numChildren(), 2);
    popups.close();
    popups.close();
    // The back function of "a" runs with "b" already current. Opening an unknown id leaves no
    // note, closing runs back before close, and the second close finds nothing left to run.
    EXPECT_THAT(notes, ElementsAre("back a:b", "back b:", "close:"));
    EXPECT_EQ(popups.getContainer().numChildren(), 0);
}

TEST_F(ScreenManagersTest, ABackFunctionGetsItsArgumentAndMayOpenTheNextPopup) {
    popups.open("a", {}, {owner, [this](std::string_view next) { popups.open(next, {}, {owner, note("back")}); }});
    // Handed to the back function as its argument, so closing "a" opens "b".
    popups.getCurrent()->backParams = "b";
    popups.close();
    EXPECT_EQ(popups.getCurrentId(), "b");
    // Once cancelled, the back function stays silent when the popup closes.
    popups.getCurrent()->cancelCallback();
    popups.close();
    EXPECT_TRUE(notes.empty());
}

TEST_F(ScreenManagersTest, TheBackdropClosesOnlyAClosablePopup) {
    popups.open("a");
    // A point in the corner, outside the popup, so that the tap reaches the backdrop.
    host.tap({5, 5});
    ASSERT_TRUE(popups.getCurrent());
    popups.getCurrent()->closable = true;
    host.tap({5, 5});
    EXPECT_FALSE(popups.getCurrent());
}

TEST_F(ScreenManagersTest, APageIsMadeAnewOnlyForAnotherIdOrByForce) {
    pages.open("a");
    popups.open("a");
    // Holding a share keeps the first page alive after it is replaced, so it can still be compared
    // and asked whether it is displayed.
    const auto first = share(*pages.getCurrent());
    pages.open("a");
    EXPECT_EQ(pages.getCurrent(), first.get());
    pages.open("a", {}, true, false);
    EXPECT_FALSE(first->displayed());

    pages.open("b");
    pages.back();
    // The first step back leads from "b" to "a"; a further one must leave "a" in place.
    pages.back();
    EXPECT_EQ(pages.getCurrentId(), "a");
    EXPECT_EQ(popups.getCurrentId(), "a");
}

TEST_F(ScreenManagersTest, OnlyATouchOnAnUnlockedBoxDismissesAMessage) {
    Popup& box = *Stage::getInstance().addChild(share(Popup::getInstance()));
    const Point middle = Stage::getInstance().area().center();
    box.show("Connecting...", true);
    host.tap(middle);
    box.show("Refused");
    host.tap({5, 5});
    EXPECT_TRUE(box.shown());
    host.tap(middle);
    EXPECT_FALSE(box.shown());

    // This message outlasts both hide and a later show. The later one waits its turn and appears,
    // still locked, once the first is tapped away.
    box.showUntilDismissed("Error while saving");
    box.hide();
    box.show("Please wait...", true);
    EXPECT_EQ(box.message().text(), "Error while saving");
    host.tap(middle);
    EXPECT_EQ(box.message().text(), "Please wait...");
    EXPECT_TRUE(box.locked());
}

} // namespace
} // namespace vuzido
