/*
 * Describes the shots of the login, registration, message and sharing popups as a list of names,
 * each with a stage function and the kind of player it needs. A stage starts the game, brings it
 * to the state to be shown and returns. Most entries come from one helper that opens a popup by
 * its id; the rest have stages of their own, because they type, tap or place something first.
 */
#include "Shot.h"

#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/screens/account/ErrorPop.h"
#include "game/screens/common/sharing/ShareButtons.h"
#include "game/shell/Layout.h"
#include "game/shell/PopManager.h"

namespace vuzido {

namespace {

// Prefixes the name, so "error" becomes "account-error". The stage runs later and owns its params,
// but it holds the id only as a view, so the id must outlive the shot, as the Pops constants do.
Shot popup(const std::string& name, std::string_view id, Player player, ScreenParams params = {}) {
    const auto stage = [id, player, params = std::move(params)](GameDriver& game) {
        game.launch();
        // Must come before open(), so that the popup finds the code already registered.
        if (player == Player::Device) {
            User::registerLocalBonusCode("bea@example.org");
        }
        PopManager::getInstance().open(id, params);
        game.pass(1400);
    };
    // Guest and Device shots get devOnWeb, Member shots don't.
    return {.name = "account-" + name, .stage = stage, .player = player, .devOnWeb = player != Player::Member};
}

// Both fields use the same picture, so the index tells them apart: 1 takes the user name and 0 the
// password. Typed text goes to the field tapped last, so each tap must directly precede its text.
void fillInLogin(GameDriver& game) {
    game.launch();
    PopManager::getInstance().open(Pops::LOGIN);
    game.tapPicture("form/Opt-in_Box", 1);
    game.host().type(GameDriver::USERNAME);
    game.tapPicture("form/Opt-in_Box", 0);
    game.host().type(GameDriver::PASSWORD);
}

// Expects a launched game. The first wait lets the popup come up before its button is tapped, the
// second does the same for the dialog.
void openShareDialog(GameDriver& game) {
    PopManager::getInstance().open(Pops::THANK_YOU);
    game.pass(200);
    game.tapPicture("buttons/Share_Button");
    game.pass(200);
}

void shareWithDefaultHead(GameDriver& game) {
    game.launch();
    openShareDialog(game);
}

void shareWithPhoto(GameDriver& game) {
    game.launch();
    game.pass(200);
    // Set before the popup opens, so that the dialog is built with this picture instead of the
    // default head.
    User::userVo().profile.set("Avatar338x338", "http://localhost:8080/avatar/friend-2.png");
    openShareDialog(game);
}

// Puts the row straight on the stage, without a popup around it.
void showShareButtons(GameDriver& game) {
    game.launch();
    const auto row = Stage::getInstance().add<ShareButtons>(ShareTopic{ShareScreen::ThreeStars});
    Layout::align(*row, Anchor::BOTTOM_RIGHT, ST::screen());
}

// Entries written out here carry their full name, as only popup() adds the prefix. A field they
// omit keeps the default from Shot.
const ShotList ACCOUNT({
    {.name = "account-login", .stage = fillInLogin, .player = Player::Guest},
    popup("login-device", Pops::LOGIN, Player::Device),
    popup("login-member", Pops::LOGIN, Player::Member),
    popup("login-end-level", Pops::LOGIN, Player::Guest, AccountParams{.endLevel = true}),
    popup("bonus-code", Pops::BONUS_CODE, Player::Guest),
    popup("error", Pops::ERROR, Player::Guest),
    popup("error-buttons", Pops::ERROR, Player::Guest, ErrorParams{.message = "Try another friend", .buttons = true}),
    popup("congrats", Pops::CONGRATS, Player::Device),
    popup("register", Pops::REGISTER, Player::Device),
    popup("thank-you", Pops::THANK_YOU, Player::Member),
    popup("ip-referred", Pops::IP_REFERRED, Player::Device),
    popup("welcome", Pops::WELCOME, Player::Member),
    popup("profile", Pops::PROFILE, Player::Member),
    {.name = "account-share", .stage = shareWithDefaultHead},
    {.name = "account-share-photo", .stage = shareWithPhoto},
    {.name = "account-share-buttons", .stage = showShareButtons, .devOnWeb = true},
});

} // namespace

} // namespace vuzido
