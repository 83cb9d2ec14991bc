/*
 * Checks what a share sends and where it goes: links built from the player's name, a dialog that
 * uses the phone's native sheets or else web pages, and the Sharer that reports how a sheet ended.
 * The headless host records opened addresses and sheets, from which the tests read a share back,
 * and a test ends a sheet by hand. Domains are set in Settings before a link is built, because the
 * link is made from them.
 */
#include "driver/GameDriver.h"
#include "game/data/Settings.h"
#include "game/player/Links.h"
#include "game/player/User.h"
#include "game/screens/common/sharing/ShareButtons.h"
#include "game/screens/common/sharing/SharingPopup.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "game/shell/Sharer.h"
#include "platform/display/controls/TextInput.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

const GameOptions PHONE{.device = HeadlessHost::iPhone(), .player = Player::Member, .nativeSharing = true};

void openDialog(GameDriver& game, const ShareTopic& topic) {
    // The domain has to be known before the dialog makes its link. The dialog goes straight into
    // the container, so the tests look for it on the stage and not by a popup name.
    Settings::current().gamesDomain = "games.example";
    PopManager::getInstance().getContainer().add<SharingPopup>(topic);
    game.pass(100);
}

TEST(Links, OnlyAHostLabelEntersALink) {
    GameDriver game;
    game.launch();
    Settings::current().gamesDomain = "games.example";
    Settings::current().networkDomain = "net.example";
    // A name goes in front of the domain only if it can be a host label: "Ann-2" gives
    // Ann-2.games.example, while a slash, an at sign, an ampersand or a leading hyphen drops the
    // name and leaves the bare domain.
    const std::pair<const char*, std::string> cases[] = {{"Ann-2", "Ann-2."}, {"", ""},     {"evil.example/", ""},
                                                         {"a@b", ""},         {"-ann", ""}, {"a&title=b", ""}};
    const std::vector<std::string>& opened = game.host().window().openedAddresses;
    for (const auto& [name, prefix] : cases) {
        User::userVo().username = name;
        EXPECT_EQ(Links::shareLink(), "http://" + prefix + "games.example");
        Links::facebook("hi");
        EXPECT_EQ(Url::query(opened.back()).get("link"), "http://" + prefix + "net.example/");
        Links::googlePlus();
        EXPECT_EQ(Url::query(opened.back()).get("url"), prefix + "net.example");
    }
    // Escaping works on bytes, so é becomes the two UTF-8 bytes %C3%A9 and the line break becomes
    // %0A, while the exclamation mark and the bracket stay as they are.
    Links::twitter("#a @b&é!(\n");
    EXPECT_EQ(opened.back(),
              Settings::current().tweetPage + "?button_hashtag=vuzidogallant&text=%23a%20%40b%26%C3%A9!(%0A");
}

TEST(Links, APageThatNoBrowserOpensIsToldInTheMessageBox) {
    GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
    game.launch();
    openDialog(game, {ShareScreen::Physical, "{Bike}"});
    game.tapText("Twitter");
    EXPECT_FALSE(game.showsText("No web browser"));

    // The same tap worked a moment ago, so the missing browser alone accounts for the message.
    game.host().window().hasBrowser = false;
    game.tapText("Twitter");
    EXPECT_TRUE(game.showsText("No web browser"));
    EXPECT_NE(StageQuery::first<SharingPopup>(), nullptr) << "the share is still there to be tried again";
}

TEST(SharingPopup, WithoutSheetsItOpensTheWebPages) {
    GameDriver game({.device = HeadlessHost::webPage(), .player = Player::Member});
    game.launch();
    // The braces are part of the prize's name and must reach both the title and the tweet
    // unchanged.
    openDialog(game, {ShareScreen::Physical, "{Bike}"});
    EXPECT_TRUE(game.showsText("ANN WON THE PRIZE '{Bike}'!"));
    EXPECT_FALSE(game.showsText("SMS"));
    const auto lastPost = [&](const char* key) {
        return Url::query(game.host().window().openedAddresses.back()).get(key);
    };

    // A caption field that was only touched holds no caption.
    game.tap(*StageQuery::first<TextInput>());
    game.tapText("Twitter");
    EXPECT_EQ(lastPost("text"),
              "So #exited and #happy! I just won an #{Bike} on #vuzidogallant http://ann.games.example?swzg");

    game.tap(*StageQuery::first<TextInput>());
    game.host().type("Look at this");
    game.tapText("Facebook");
    EXPECT_EQ(lastPost("message"), "Look at this");

    game.tapPicture("gems_shop/Done_Button");
    EXPECT_EQ(StageQuery::first<SharingPopup>(), nullptr);
}

TEST(SharingPopup, OnAPhoneItOpensTheSheets) {
    GameDriver game(PHONE);
    game.launch();
    openDialog(game, {ShareScreen::UpgradeBubble, "firebubble", 3});
    RecordingSharing& sheets = *game.host().sharing();
    const std::pair<const char*, ShareSheet> buttons[] = {{"Twitter", ShareSheet::Tweet},
                                                          {"Facebook", ShareSheet::FacebookComposer},
                                                          {"SMS", ShareSheet::Sms},
                                                          {"Email", ShareSheet::Email}};
    for (const auto& [label, sheet] : buttons) {
        game.tapText(label);
        ASSERT_FALSE(sheets.opened.empty());
        EXPECT_EQ(sheets.opened.back().share.sheet, sheet);
        EXPECT_TRUE(sheets.opened.back().share.picture);
    }
    EXPECT_EQ(sheets.opened.back().share.message,
              "My firebubble upgraded to Level 3 on Vuzido Gallant. Join now and play Vuzido Gallant with me! "
              "http://ann.games.example?swzg");
    EXPECT_TRUE(game.host().window().openedAddresses.empty());

    // With these two sheets gone, Twitter falls back to its web page, whereas Facebook falls back
    // to another native sheet, the dialog.
    sheets.unavailable = {ShareSheet::Tweet, ShareSheet::FacebookComposer};
    game.tapText("Twitter");
    EXPECT_EQ(game.host().window().openedAddresses.size(), 1U);
    game.tapText("Facebook");
    EXPECT_EQ(sheets.opened.back().share.sheet, ShareSheet::FacebookDialog);
    EXPECT_EQ(sheets.opened.back().share.title, "Vuzido Gallant");
}

TEST(SharingPopup, ItNeverLeavesTheScreenLocked) {
    GameDriver game(PHONE);
    game.launch();
    game.pass(100);
    game.host().http().intercept = [](const HttpRequest&) {
        return ScriptedHttp::Reply{HttpResponse::failure("cut"), 500};
    };
    // The request needs 500 ms and only 100 pass in openDialog, so the dialog is removed while it
    // holds the lock. The late failure must then show no message.
    openDialog(game, {});
    EXPECT_TRUE(Popup::getInstance().locked());
    StageQuery::first<SharingPopup>()->removeFromParent(true);
    game.pass(1000);
    EXPECT_EQ(game.message(), "");

    // This time the dialog stays and tells the failure. Sharing still works after it, but the SMS
    // button is missing and the link ends at the domain, without "?swzg".
    openDialog(game, {});
    game.pass(1000);
    EXPECT_EQ(game.message(), "Please, check your connection");
    game.dismissMessage();
    EXPECT_FALSE(game.showsText("SMS"));
    game.tapText("Twitter");
    EXPECT_TRUE(game.host().sharing()->opened.at(0).share.message.ends_with(" http://ann.games.example"));
}

TEST(ShareButtons, TheScreenIsLockedWhileASheetIsOpen) {
    GameDriver game(PHONE);
    game.launch();
    game.pass(100);
    const auto row = PopManager::getInstance().getContainer().add<ShareButtons>(ShareTopic{ShareScreen::Prize});
    EXPECT_EQ(row->numChildren(), 1);
    game.tapPicture("sharers/twitter__icon");
    EXPECT_EQ(game.message(), "Sharing...");
    // The message stays up until the sheet reports an outcome, and a failure must free the screen
    // too.
    game.host().sharing()->opened.at(0).end(ShareOutcome::Failed);
    EXPECT_EQ(game.message(), "");
}

TEST(Sharer, OnlyTheLastShareHearsItsOutcomeAndOnlyOnce) {
    HeadlessHost host({.nativeSharing = true});
    Sharer& sharer = Sharer::getInstance();
    std::vector<std::string> heard;
    const auto listen = [&](std::string_view outcome) { heard.emplace_back(outcome); };
    const auto end = [&](int sheet, ShareOutcome outcome) { host.sharing()->opened.at(sheet).end(outcome); };

    // Posts refused before init, or for the placeholder id, open no sheet, so index 0 below is the
    // share named "replaced".
    EXPECT_FALSE(sharer.postTwitterPic("before init", {}, listen));
    sharer.init();
    EXPECT_FALSE(sharer.postOnFacebook("with the placeholder id", ""));

    sharer.postTwitterPic("replaced", {}, listen);
    sharer.postTwitterPic("awaited", {}, listen);
    // The second share has taken the first one's place: Done for sheet 0 goes unheard, Cancelled
    // for sheet 1 gives "cancel", and the second end of sheet 1 is ignored.
    end(0, ShareOutcome::Done);
    end(1, ShareOutcome::Cancelled);
    end(1, ShareOutcome::Done);

    // The email callback is given no outcome, so it may run on Done alone; two mails therefore add
    // one "sent".
    for (const ShareOutcome outcome : {ShareOutcome::Cancelled, ShareOutcome::Done}) {
        sharer.sendImageEmail("", "", "", {}, "", [&] { heard.emplace_back("sent"); });
        host.sharing()->opened.back().end(outcome);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "sent"}));
}

} // namespace
} // namespace vuzido
