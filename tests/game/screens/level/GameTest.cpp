#include "game/screens/level/Game.h"

#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/CrossButton.h"
#include "game/shell/PopManager.h"
#include "platform/runtime/Strings.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

constexpr int MOUNTAIN = 10;

struct Session {
    explicit Session(const GameOptions& options = {}) : game(options) {}

    void winWith(int stars) {
        const LevelVO& played = level.page().level();
        level.win(static_cast<int>(std::array{0.0, played.threshold1, played.threshold2, played.threshold3}.at(stars)));
    }

    /// The popups that follow the level, each closed in turn, up to the result.
    std::string popupsToResult() {
        game.waitUntil([this] { return game.popup() != Pops::QUICK_WON && !game.popup().empty(); }, "a popup");
        std::string shown;
        while (game.popup() != Pops::RESULT) {
            shown += game.popup() + ' ';
            PopManager::getInstance().close();
        }
        return shown + game.popup();
    }

    void goOn(std::string_view button) {
        popupsToResult();
        game.tapPicture(button);
    }

    std::string board() const {
        std::string codes;
        for (const Cell cell : level.grid().cellsWhere([](const CoreBubble&) { return true; })) {
            codes += level.grid().codeAt(cell);
        }
        return codes;
    }

    GameDriver game;
    LevelDriver level{game};
};

TEST(GameTest, OnlyABetterResultEarnsGemsAndARetryMeetsTheSameBoard) {
    Session session;
    session.level.open({.layout = LevelDriver::rows({"XXXXX?????"})});
    const std::string board = session.board();

    struct Play {
        int stars, gems, starsKept;
    };
    for (const Play play : {Play{0, 0, 0}, Play{2, 20, 2}, Play{1, 0, 2}, Play{2, 0, 2}, Play{3, 30, 3}}) {
        const int gemsBefore = User::userVo().gems;
        session.winWith(play.stars);
        EXPECT_EQ(User::userVo().gems - gemsBefore, play.gems);
        EXPECT_EQ(User::getCurrentCharacter().starsOn(MOUNTAIN, 0, 0), play.starsKept);
        EXPECT_TRUE(User::hasWon(MOUNTAIN, 0, 0));

        session.goOn("result/Retry_Button");
        session.level.skipItems();
        EXPECT_EQ(session.board(), board);
        EXPECT_EQ(session.level.score(), 0);
    }
}

TEST(GameTest, TheChainWaitsForTheSaveAndShowsWhatTheWinEarned) {
    Session session({.device = HeadlessHost::iPhone(), .player = Player::Member});
    session.level.open({.level = 7});
    for (int level = 0; level < 7; ++level) {
        findLevel(User::getCurrentCharacter().worlds, MOUNTAIN, 0, level)->stars = 3;
    }
    // Nine stars on the server, where twelve make a prize entry.
    for (int level = 0; level < 3; ++level) {
        User::save(
            session.level.page(), [] {}, ResultVO{.stars = 3, .difficulty = 1});
        session.game.pass(500);
    }
    ScriptedHttp& http = session.game.host().http();
    http.intercept = [&](const HttpRequest& request) {
        return contains(request.url, "savedata") ? std::optional(ScriptedHttp::Reply{http.network(request), 5000})
                                                 : std::nullopt;
    };
    const UserVO before = User::userVo();

    session.winWith(3);
    session.game.pass(4900);
    EXPECT_EQ(session.game.popup(), Pops::QUICK_WON);
    EXPECT_EQ(session.popupsToResult(), "bubbleUpgrade matchingPrizes prizeEntries result");
    EXPECT_EQ(User::getCurrentCharacter().powerLevel, 2);
    EXPECT_EQ(User::userVo().gems, before.gems + 30 + 50);
    EXPECT_EQ(User::socialPoint(), before.socialPoint + 10);

    session.game.tapPicture("result/Retry_Button");
    session.level.skipItems();
    session.winWith(3);
    EXPECT_EQ(session.popupsToResult(), "result");
    session.game.tapPicture("result/Next_Button");
    session.game.waitForPage(Pages::MAP);
    EXPECT_EQ(Locator::GRID, nullptr);
}

TEST(GameTest, ALossSavesNothingAndEndsTheLevelsItems) {
    Session session({.player = Player::Member});
    session.level.open();
    User::setLongerAimHelp(true);
    const std::size_t requests = session.game.host().http().requests.size();

    session.level.lose();
    session.game.tapPicture("Pause Button");
    session.game.pass(1800);
    EXPECT_EQ(session.game.popup(), "");
    session.game.pass(200);
    EXPECT_EQ(session.game.popup(), Pops::RESULT);
    EXPECT_EQ(session.game.host().http().requests.size(), requests);
    EXPECT_FALSE(User::longerAimHelp() || User::hasWon(MOUNTAIN, 0, 0));
}

TEST(GameTest, AGuestIsAskedToLogInBeforeTheSeventhLevel) {
    Session session;
    session.level.open({.level = 5});
    session.winWith(1);
    session.goOn("result/Next_Button");
    ASSERT_EQ(session.game.popup(), Pops::LOGIN);

    session.game.tap(*StageQuery::first<CrossButton>());
    session.game.waitForPopup(Pops::INVENTORY_SHOP);
    session.level.skipItems();
    EXPECT_EQ(session.level.page().level().id, 6);
    EXPECT_TRUE(session.level.mode().running() && !session.level.mode().paused());
}

TEST(GameTest, TheTutorialPaysEachLevelOnceAndEndsInItsOwnPopup) {
    Session session;
    session.level.open({.world = LevelChoice::TUTORIAL, .level = 3});
    const int gems = User::userVo().gems;
    for (const std::string_view button : {"result/Retry_Button", "result/Next_Button"}) {
        session.winWith(3);
        EXPECT_EQ(User::userVo().gems, gems + 30);
        session.goOn(button);
    }
    EXPECT_EQ(session.game.popup(), Pops::TUTORIAL_SUCCESS);
    EXPECT_FALSE(User::tutorialZone());
    EXPECT_EQ(User::getCurrentCharacter().stars(), 0);
}

TEST(GameTest, ARetryFromThePauseTakesTheBallOutOfTheAir) {
    Session session;
    session.level.open();
    const std::string board = session.board();
    session.level.fire(-90);
    session.game.tapPicture("Pause Button");
    session.game.tapPicture("Button Retry");
    session.level.skipItems();
    session.game.pass(1000);
    EXPECT_EQ(session.board(), board);
    session.level.shoot(-90);
    EXPECT_NE(session.board(), board);
}

TEST(GameTest, QuickPlayLeavesTheFinishedBoardOnScreen) {
    Session session({.device = HeadlessHost::webPage(), .player = Player::Member});
    session.game.host().page()->location = "http://x/?editor=true&world=10&scene=0&level=7";
    session.game.boot();
    session.game.waitForPage(Pages::GAME);
    session.level.skipItems();
    const std::size_t requests = session.game.host().http().requests.size();
    session.winWith(3);
    session.game.pass(5000);
    EXPECT_EQ(session.game.popup(), "");
    EXPECT_EQ(session.game.host().http().requests.size(), requests);
}

} // namespace
} // namespace vuzido
