/// A player at the start of a level, with the shops a touch away.
#pragma once

#include "driver/GameDriver.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/RegularMode.h"
#include "game/play/hud/HUD.h"
#include "game/play/hud/ShopBird.h"
#include "game/player/User.h"
#include "game/shell/PageManager.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

namespace vuzido {

// What the player owns and which level waits. An empty inventory makes the shop open instead of
// the stock.
struct Shopper {
    int gems = 0;
    int points = 0;
    std::vector<int> inventory;
    const char* levelType = LevelVO::COMPRESSOR;
    GameOptions options{.player = Player::Member};
};

// Sets up the player, the level and the game for the shop tests. A test calls begin or
// beginAndVisitBird first, since the game does not exist before that, then touches items and
// checks the result.
class ShopFixture : public testing::Test {
protected:
    static constexpr int MOUNTAIN = 10;
    static constexpr int SECONDS_A_ROW = 4;

    /// Ends with the level waiting behind the inventory, or behind its shop.
    void begin(const Shopper& shopper) {
        game.emplace(shopper.options);
        if (shopper.options.player != Player::Guest) {
            // Grants the difference, so the server ends up with exactly the wanted points: from
            // 100 to 20 it grants -80.
            game->backend().grantPoints(GameDriver::USERNAME, shopper.points - serverPoints());
        }
        game->launch();
        User::tutorialZoneDone(true, false);
        User::userVo().gems = shopper.gems;
        User::userVo().inventory = shopper.inventory;
        // Saved at once, so that a restart finds the same figures.
        User::save();
        game->pass(100);

        // Every level of the scene gets the same rules, so they also hold after moving on to the
        // next one.
        for (LevelVO& level : Config::WORLDS[MOUNTAIN].scenes[0].levels) {
            level.type = shopper.levelType;
            level.downSpeed = SECONDS_A_ROW;
            level.specialRates = {};
        }
        User::setCurrentWorld(MOUNTAIN);
        PageManager::getInstance().open(Pages::GAME);
        game->waitForPopup(shopper.inventory.empty() ? Pops::INVENTORY_SHOP : Pops::INVENTORY);
        game->pass(100);
        // Listening starts only now, so signals sent while the level was being opened are not
        // counted.
        HUD::getInstance().addEventListener(HUD::PAUSE, _watching, [this] { ++pauseToggles; });
    }

    /// Ends in the boost shop.
    void beginAndVisitBird(const Shopper& shopper) {
        begin(shopper);
        game->tapText("PLAY");
        game->pass(8500);
        visitBird();
    }

    void visitBird() {
        game->tap(*StageQuery::first<ShopBird>());
        ASSERT_EQ(game->popup(), Pops::SHOP);
        // Opening the shop sends a signal of its own. Starting again from zero lets
        // expectResumedOnce expect exactly one, for the way back.
        pauseToggles = 0;
    }

    static DisplayObject& tile(int itemId) {
        const std::string name = "item" + std::to_string(itemId);
        // Throws if no tile of that name is on the stage. Look the tile up again after a shop has
        // been reopened, rather than keeping the reference.
        return *StageQuery::all([&](DisplayObject& object) { return object.name == name; }).at(0);
    }

    /// Touches an item, and lets the server answer.
    void touchItem(int itemId) {
        game->tap(tile(itemId));
        game->pass(100);
    }

    void expectResumedOnce() {
        game->step(2);
        EXPECT_EQ(game->popup(), "");
        EXPECT_EQ(pauseToggles, 1);
        EXPECT_FALSE(mode().paused());
        EXPECT_EQ(Config::LAST_POPUP, "");
    }

    /// Every save and spend request gets this answer from now on.
    void answerSavesWith(const HttpResponse& response) {
        // The answer is captured by value because it outlives this call, and callers pass
        // temporaries.
        game->host().http().intercept = [response](const HttpRequest& request) {
            return request.form ? std::optional(ScriptedHttp::Reply{response}) : std::nullopt;
        };
    }

    void restart() {
        // The replaced answers must go first, or the new launch would still have its saves
        // intercepted.
        game->host().http().intercept = nullptr;
        game->launch();
        game->pass(500);
    }

    int serverPoints() { return game->backend().profile(game->sessionId())["MemberPoints"].integer(); }
    static RegularMode& mode() { return *StageQuery::first<RegularMode>(); }
    static char loadedBubble() { return StageQuery::first<QJXLauncher>()->current().code(); }

    const HttpResponse REFUSAL{200, R"({"error":"Closed for the night"})"};
    const HttpResponse NO_NETWORK = HttpResponse::failure("unplugged");

    // Empty until begin, because each test chooses its own options.
    std::optional<GameDriver> game;
    int pauseToggles = 0;

private:
    // Declared after the game and so destroyed before it.
    Owner _watching;
};

} // namespace vuzido
