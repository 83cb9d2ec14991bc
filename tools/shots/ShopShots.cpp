/*
 * Stages the gallery shots of the shops, the inventories and the prizes. shopping launches the
 * game, writes gems, inventory and progress straight into the player's record, opens a popup and
 * runs the optional steps. announced instead grants a prize at the backend before the launch, so
 * that the game learns of it from there.
 */
#include "Shot.h"

#include "game/data/Config.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "support/LocalBackend.h"

namespace vuzido {

namespace {

using Steps = std::function<void(GameDriver&)>;

/// A popup of a player who has something to spend, after the touches of `then`.
Shot shopping(std::string name, const char* popup, const std::vector<int>& inventory = {}, const Steps& then = {}) {
    // devOnWeb compares the text of the names, not their addresses, and is true here for the
    // in-app shop alone.
    return {.name = std::move(name),
            .stage =
                [=](GameDriver& game) {
                    game.launch();
                    User::tutorialZoneDone(true, false);
                    User::userVo().gems = 170;
                    // Filled in before the popup opens, so that it opens on these gems and this
                    // inventory.
                    User::userVo().inventory = inventory;
                    User::getCurrentCharacter().worlds[10].scenes[0].levels[0].stars = 2;
                    User::setCurrentWorld(10);
                    PopManager::getInstance().open(popup, ShopParams{.reinit = true});
                    // An entry without steps holds an empty function, and calling one would throw
                    // std::bad_function_call.
                    if (then) {
                        then(game);
                    }
                    game.pass(3000);
                },
            .devOnWeb = popup == std::string_view(Pops::INAPP_SHOP)};
}

void buyTreasure(GameDriver& game) {
    game.tapPicture("Buy_Bow_Button", 5);
}

Shot announced(std::string name, const server::Prize& prize) {
    return {std::move(name), [prize](GameDriver& game) {
                game.backend().grantPrize(GameDriver::USERNAME, prize);
                game.launch();
                game.pass(2000);
            }};
}

const ShotList SHOPS({
    shopping("shop", Pops::SHOP),
    shopping("shop-treasure", Pops::SHOP, {}, buyTreasure),
    shopping("shop-after-treasure", Pops::SHOP, {},
             [](GameDriver& game) {
                 buyTreasure(game);
                 // Gives the purchase time to bring up the button that is tapped next.
                 game.pass(500);
                 game.tapPicture("Awesome_Button");
             }),
    shopping("shop-inventory-empty", Pops::INVENTORY_SHOP),
    shopping("shop-inventory", Pops::INVENTORY_SHOP, {3, 3, 8}),
    shopping("inventory", Pops::INVENTORY, {0, 0, 5}),
    shopping("inventory-full", Pops::INVENTORY, {0, 1, 2, 3, 3, 4, 6, 7, 8}),
    shopping("gems-shop", Pops::INAPP_SHOP),
    shopping("gems-shop-pack", Pops::INAPP_SHOP, {}, [](GameDriver& game) { game.tapPicture("gems_shop/treasure"); }),
    announced("prize-gems", {.type = "gems", .prize = "300"}),
    announced("prize-gems-matching", {.type = "gems", .prize = "1500", .from = "Bob Baker"}),
    announced("prize-physical", {.type = "physical", .prize = "A Mystery Box", .image = "site/prize.png"}),
    announced("prize-physical-matching",
              {.type = "physical", .prize = "A Mystery Box", .image = "site/prize.png", .from = "Bob Baker"}),
    {"prize-gift",
     [](GameDriver& game) {
         game.launch();
         // This prize goes straight into the player's record, already marked as notified, and the
         // popup is opened by hand, without the backend.
         User::userVo().prizes.push_back({.notified = true, .prize = "300", .type = PrizeVO::GEMS});
         PopManager::getInstance().open(Pops::GIFT);
     }},
});

} // namespace

} // namespace vuzido
