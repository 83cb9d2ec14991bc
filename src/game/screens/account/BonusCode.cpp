/*
 * Lets a guest name a referrer and turns the answer into a connected session. `submit` registers
 * the device with the server, the session id that comes back goes to `connect`, and a successful
 * connection leads on to the congratulations. A refusal opens the error popup, and skipping leaves
 * the flow.
 */
#include "game/screens/account/BonusCode.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/data/Rewards.h"
#include "game/network/Server.h"
#include "game/player/Connection.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"
#include "game/screens/account/ErrorPop.h"
#include "game/shell/PopManager.h"

namespace vuzido {
namespace {

constexpr Point BOX{570, 700};
// The buttons sit near the card's lower edge, at y 690, with Submit at x 165 and Skip at x 405.
constexpr double BUTTONS_Y = BOX.y - 10, BUTTON_SPREAD = 120;

void showOffer(Card& card) {
    card.text({36, 112, 340, 56}, "Referred by a Friend?", 34, Colors::MEDIUM_BLUE);
    card.picture("Male_Avatar_Circle", {422, 140});
    card.picture("Female_Avatar_Circle", {494, 140});
    card.picture("bonus_code/Filled_Treasure_Box", {136, 274});
    card.text({236, 204, 300, 80}, "Enter their email\ntoday and receive", 29, Colors::DARK_BLUE);
    AccountArt::gemOffer(card, {386, 318}, Rewards::BONUS_CODE_GEMS, 38);
}

} // namespace

void BonusCode::construct() {
    AppPop::construct();
    Card& card = *content->add<Card>(BOX, 20);
    card.frame("popups/Top_Registration_Box");
    AccountArt::logo(card, BOX.x);
    showOffer(card);
    addForm(card);
    card.button("Skip_Button", {BOX.x / 2 + BUTTON_SPREAD, BUTTONS_Y}, [this] { leaveFlow(); });
}

void BonusCode::addForm(Card& card) {
    _email = addField(card, {"email", "Friendship Referral Email", {70, 432, 384, 56}});
    // Once a bonus code is stored, the email can no longer be edited.
    _email->touchable = User::bonusCode().empty();
    _name = addField(card, {"name", "Enter Your Name", {70, 554, 384, 56}});
    card.text({350, 516, 100, 36}, "(Optional)", 20, Colors::MEDIUM_BLUE);
    card.picture("bonus_code/Arrow", {498, 432});
    addSubmit(card, "Submit_Button", {BOX.x / 2 - BUTTON_SPREAD, BUTTONS_Y});
}

void BonusCode::submit() {
    const std::string referrer = _email->text();
    if (referrer.empty()) {
        tell("Enter a Friendship Referral Email");
        return;
    }
    // The flow's callback is handed to the error popup, so that it can still run from there.
    const auto onRefusal = [this](const std::string&) {
        PopManager::getInstance().open(Pops::ERROR, ErrorParams{params().get<AccountParams>().callback});
    };
    User::userVo().firstname = _name->text();
    // The handlers are in place before the request leaves, so no answer can come without one to
    // take it.
    awaitSession([this, referrer](const std::string& sid) { connect(sid, referrer); }, onRefusal);
    Server::getInstance().registerDevice(User::deviceID(), referrer, _name->text());
}

void BonusCode::connect(const std::string& sid, const std::string& bonusCode) {
    Connection::connectDevice(sid, *this, [this, bonusCode] {
        // Stored only after the connection, so that a failed attempt leaves the email field open
        // for another try.
        User::registerLocalBonusCode(bonusCode);
        goOnTo(Pops::CONGRATS);
    });
}

} // namespace vuzido
