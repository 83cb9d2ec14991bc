/*
 * Builds the table of errands, each made of game options, a preparation and steps that act on a
 * driver. Small factories turn a picture, an item, a popup or a form into a step that looks things
 * up only when it runs; plain functions do the longer deeds. The table is made at the first call
 * and then shared, so references to its entries stay valid.
 */
#include "soak/requests/Errands.h"

#include "driver/LevelDriver.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/ServerCopy.h"
#include "game/play/hud/ShopBird.h"
#include "game/player/User.h"
#include "game/screens/shop/InAppShopItem.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "platform/display/controls/TextInput.h"
#include "support/LocalBackend.h"

namespace vuzido::soak {

namespace {

using Step = Errand::Step;

constexpr int BEST_SCORE = 1'000'000;
constexpr double BIRD_COMES_MS = 8500;

// Takes the first match. The checked access throws when nothing on the stage bears the name, so a
// step that comes too early fails at once.
DisplayObject& named(std::string_view name) {
    return *StageQuery::all([name](DisplayObject& object) { return object.name == name; }).at(0);
}

// Keeps the pointer, not the text, so pass a literal or something else that outlives the table.
Step touch(const char* picture) {
    return [=](GameDriver& game) { game.tapPicture(picture); };
}

Step touchItem(int id) {
    return [=](GameDriver& game) { game.tap(named("item" + std::to_string(id))); };
}

Step open(const char* popup) {
    return [=](GameDriver&) { PopManager::getInstance().open(popup); };
}

// The form is copied into the step. A field that is no text input makes the reference cast throw,
// and the game steps once, after all fields are set.
Step fill(const Form& texts) {
    return [=](GameDriver& game) {
        for (const auto& [field, text] : texts) {
            dynamic_cast<TextInput&>(named(field)).setText(text);
        }
        game.step();
    };
}

// Stands in where an errand needs no preparation: calling an empty `std::function` would throw.
void nothing(GameDriver&) {}

void restart(GameDriver& game) {
    game.boot();
}

// Wipes what the device has stored before launching, so that the game starts as on a device it has
// never run on.
void changeDevice(GameDriver& game) {
    game.host().storage().stored.clear();
    game.launch();
}

void followShareLink(GameDriver& game) {
    game.backend().visitShareLink(LocalBackend::FOUNDER);
}

void emptyServerCopy(GameDriver& game) {
    game.backend().ask("savedata", {{"sid", game.sessionId()}},
                       Form{{"MembersProfile", ServerCopy::wrap("<player/>")}});
}

// Boots in the same step, so that the requests of that start count among the errand's own and can
// be struck.
void grantPrizes(GameDriver& game) {
    game.backend().grantPrize(GameDriver::USERNAME, {.type = "gems", .prize = "300"});
    game.backend().grantPrize(GameDriver::USERNAME, {.type = "physical", .prize = "A kite", .image = "site/prize.png"});
    game.boot();
}

void openLevel(GameDriver&) {
    PageManager::getInstance().open(Pages::GAME);
}

// Opens nothing itself: an earlier step or the preparation must have entered the level.
void winLevel(GameDriver& game) {
    LevelDriver level(game);
    level.skipItems();
    level.win(BEST_SCORE);
}

void enterTutorial(GameDriver& game) {
    LevelDriver(game).open({.world = LevelChoice::TUTORIAL});
}

void enterShop(GameDriver& game) {
    LevelDriver(game).open();
    PopManager::getInstance().open(Pops::INVENTORY_SHOP);
}

// The gems go before the shop opens, leaving the player none to pay with.
void enterShopWithoutGems(GameDriver& game) {
    User::userVo().gems = 0;
    User::save();
    enterShop(game);
}

void visitBird(GameDriver& game) {
    LevelDriver(game).open();
    game.pass(BIRD_COMES_MS);
    game.tap(*StageQuery::first<ShopBird>());
}

void takeGemPack(GameDriver& game) {
    game.tap(*StageQuery::first<InAppShopItem>());
}

// Only begins the log-out; the errand's step then touches the button that confirms it.
void askToLogOut(GameDriver&) {
    User::disconnect();
}

} // namespace

// The order matters to a quick plan, which gives each errand the fault at its own position: the
// third, "start-referred", meets "bad-certificate". Requests sent while preparing are not struck,
// so whatever is to be tested belongs in the steps.
const std::vector<Errand>& allErrands() {
    const GameOptions guest{.device = HeadlessHost::android()};
    const GameOptions member{.device = HeadlessHost::iPhone(), .player = Player::Member, .nativeSharing = true};
    const GameOptions onTheWeb{.device = HeadlessHost::webPage(), .player = Player::Member};
    const Form credentials{{"username", GameDriver::USERNAME}, {"password", GameDriver::PASSWORD}};
    const Form newMember{{"firstname", "Cy"}, {"lastname", "Cole"}, {"email", "cy@example.org"}, {"pass", "secret-2"}};

    static const std::vector<Errand> ERRANDS{
        {"start", member, nothing, {restart}},
        {"start-on-the-web", onTheWeb, [](GameDriver& game) { game.host().storage().stored.clear(); }, {restart}},
        {"start-referred", guest, followShareLink, {restart}},
        {"start-after-a-loss", member, emptyServerCopy, {restart}},
        {"log-in", member, changeDevice, {open(Pops::LOGIN), fill(credentials), touch("buttons/Submit_Button")}},
        {"register",
         guest,
         open(Pops::BONUS_CODE),
         {fill({{"email", LocalBackend::FOUNDER}}), touch("Submit_Button"), touch("Awesome_Button"), fill(newMember),
          touch("buttons/Submit_Button")}},
        {"log-out", member, askToLogOut, {touch("Submit_Button")}},
        {"level", member, [](GameDriver&) { User::setCurrentLevel(1); }, {openLevel, winLevel}},
        {"tutorial-level", onTheWeb, enterTutorial, {winLevel}},
        {"item-for-gems", member, enterShop, {touchItem(0)}},
        {"item-for-points", onTheWeb, enterShopWithoutGems, {touchItem(0)}},
        {"boost", member, visitBird, {touchItem(0)}},
        {"gem-pack", member, open(Pops::INAPP_SHOP), {takeGemPack}},
        {"prizes", member, nothing, {grantPrizes, touch("Awesome_Button")}},
        {"share", member, nothing, {touch("buttons/Share_Button")}},
    };
    return ERRANDS;
}

} // namespace vuzido::soak
