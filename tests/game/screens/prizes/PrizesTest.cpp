/*
 * Grants prizes on a test backend and launches the game repeatedly to check that each is announced
 * and credited once, whatever happens to the save in between. Grants must come before the launch
 * that is to announce them. Gems are read from User after the launch, while popups and texts are
 * read from the stage. The last tests feed hostile wording or no prize at all to the popup.
 */
#include "driver/GameDriver.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "platform/runtime/Strings.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class Prizes : public testing::Test {
protected:
    void grant(const server::Prize& prize) { game.backend().grantPrize(GameDriver::USERNAME, prize); }

    void launch() {
        game.launch();
        game.pass(500);
    }

    // The pause after the tap gives the next prize, if there is one, time to appear.
    void accept() {
        game.tapPicture("Awesome_Button");
        game.pass(500);
    }

    static bool showsPrizePicture() {
        return !StageQuery::all([](DisplayObject& object) { return object.name == "prizePicture"; }).empty();
    }

    GameDriver game{{.player = Player::Member}};
};

TEST_F(Prizes, EachIsAnnouncedAndCreditedOnceAlsoAcrossRestarts) {
    grant({.type = "gems", .prize = "300"});
    grant({.type = "physical", .prize = "A kite", .image = "site/prize.png"});
    grant({.type = "gems", .prize = "50", .from = "Bob"});
    launch();
    EXPECT_TRUE(game.showsText("WON 300 GEMS!"));
    EXPECT_TRUE(game.showsText("00300"));

    // The first prize was never accepted, yet this launch goes on to the second: being shown is
    // enough to count as announced.
    launch();
    EXPECT_TRUE(game.showsText("WON A kite"));
    EXPECT_TRUE(showsPrizePicture());
    accept();
    // The name stands between Unicode isolate marks, which keep its writing direction from
    // affecting the sentence around it.
    EXPECT_TRUE(game.showsText("Because YOU referred \u2068Bob\u2069"));
    accept();
    EXPECT_EQ(game.popup(), "");

    launch();
    EXPECT_EQ(game.popup(), "");
    // Only the gem prizes add up, 300 + 50; the kite adds nothing.
    EXPECT_EQ(User::userVo().gems, 350);
}

TEST_F(Prizes, OneWhoseSaveWasLostIsAnnouncedAgainAndStillCreditedOnce) {
    grant({.type = "gems", .prize = "300"});
    // A save can be lost in three ways: no connection, a refusal in the answer, or an answer 60
    // seconds late, long after the 500 ms that a launch waits.
    const ScriptedHttp::Reply faults[] = {
        {HttpResponse::failure("unplugged")},
        {{200, R"({"error":"Not now"})"}},
        {{200, "{}"}, 60'000}, // The game is ended before this comes.
    };
    for (const ScriptedHttp::Reply& fault : faults) {
        game.host().http().intercept = [fault](const HttpRequest& request) {
            // Only requests that carry a form fail; returning nullopt leaves the others to be
            // answered as usual.
            return request.form ? std::optional(fault) : std::nullopt;
        };
        launch();
        EXPECT_EQ(game.popup(), Pops::PRIZE);
        EXPECT_EQ(game.showsPicture("Awesome_Button"), contains(fault.response.body, "Not now"));
        // The total stays at 300 in every round instead of growing to 600 and 900.
        EXPECT_EQ(User::userVo().gems, 300);
    }

    game.host().http().intercept = nullptr;
    launch();
    ASSERT_EQ(game.popup(), Pops::PRIZE);
    accept();
    launch();
    EXPECT_EQ(User::userVo().gems, 300);
}

TEST_F(Prizes, LookingAtTheLatestNeitherCreditsItNorCountsAsItsAnnouncement) {
    grant({.type = "gems", .prize = "10"});
    grant({.type = "gems", .prize = "300"});
    launch();
    // Either prize may be announced first, so the test reads which one it was. If it was 10, the
    // balance is 10 until the next launch adds the 300.
    const std::string first = game.showsText("WON 10 GEMS!") ? "10" : "300";
    PopManager::getInstance().close();

    game.tapPicture("prize/Gift_Button");
    game.tapPicture("prize/My_Prizes_Button");
    EXPECT_FALSE(game.showsText("WON " + first + " GEMS!"));
    accept();
    EXPECT_EQ(game.popup(), "");
    EXPECT_EQ(User::userVo().gems, toInt(first));
    // Saving now must not mark the prize that was merely looked at as announced.
    User::save();
    game.pass(100);

    launch();
    EXPECT_EQ(game.popup(), Pops::PRIZE);
    EXPECT_EQ(User::userVo().gems, 310);
}

TEST_F(Prizes, TheServersWordsAreNeitherMarkupNorFileNames) {
    grant({.type = "physical", .prize = "A kite", .image = "file:///etc/hostname", .from = "<b>Bob</b> & Co"});
    launch();
    // The popup's text is markup, so the angle brackets and the ampersand have to arrive escaped.
    EXPECT_TRUE(game.showsText("referred \u2068&lt;b&gt;Bob&lt;/b&gt; &amp; Co\u2069 to"));
    for (const HttpRequest& request : game.host().http().requests) {
        EXPECT_FALSE(contains(request.url, "hostname"));
    }

    User::userVo().refererName = "<br />";
    // Opens the popup directly with an amount that is no number; it is shown escaped and leaves
    // the balance at 0.
    PopManager::getInstance().open(Pops::PRIZE, PrizeParams{{.prize = "<lots>", .type = PrizeVO::GEMS}});
    EXPECT_TRUE(game.showsText("&lt;br /&gt;\u2069</font> also won a<br />Matching Prize of &lt;lots&gt; Gems!"));
    EXPECT_EQ(User::userVo().gems, 0);
}

TEST_F(Prizes, APopupWithoutAPrizeClosesAtOnce) {
    launch();
    PopManager::getInstance().open(Pops::PRIZE);
    game.step();
    EXPECT_EQ(game.popup(), "");
}

} // namespace
} // namespace vuzido
