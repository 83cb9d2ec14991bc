/*
 * Collects a new member's details and takes them through a chain of server calls. submit() asks
 * whether the referrer exists, onReferrerChecked() uses that answer to send the registration, and
 * connect() opens the new session and credits the gift. The thank-you popup follows from the
 * callback of the save. A step starts only after the one before it has succeeded, and a refusal
 * from the server leaves the form open with a message.
 */
#include "game/screens/account/Register.h"

#include "game/data/Colors.h"
#include "game/data/Pops.h"
#include "game/data/Rewards.h"
#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"

namespace vuzido {
namespace {

constexpr Point BOX{570, 820};
constexpr double LOWERED = 15;

constexpr Rect inputAt(int row) {
    // Rows are 108 apart: row 0 starts at 368 and row 3 at 692, ending at 748. The pitch has to
    // hold the 56 of the input and the 44 of the label above it.
    return {45, 368.0 + 108 * row, 480, 56};
}

void showOffer(Card& card) {
    card.picture("titles/title_register", {BOX.x / 2, 116});
    card.picture("bonus_code/Filled_Treasure_Box", {120, 232}, 0.85);
    card.text({210, 160, 330, 80}, "Register now & receive\nan ADDITIONAL gift of", 28, Colors::DARK_BLUE);
    AccountArt::gemOffer(card, {375, 272}, Rewards::REGISTER_GEMS, 40);
}

} // namespace

void Register::construct() {
    AppPop::construct();
    Card& card = *content->add<Card>(BOX, LOWERED);
    card.frame(Box::PLAIN);
    AccountArt::logo(card, BOX.x);
    showOffer(card);

    _firstname = addField(card, {"firstname", "Firstname: ", inputAt(0)});
    _firstname->setText(User::userVo().firstname);
    _lastname = addField(card, {"lastname", "Lastname: ", inputAt(1)});
    _email = addField(card, {"email", "Email: ", inputAt(2)});
    _pass = addField(card, {"pass", "Choose a password:", inputAt(3), true});
    addSubmit(card, "buttons/Submit_Button", {BOX.x / 2, BOX.y});
    card.cross([this] { leaveFlow(); });
}

void Register::submit() {
    // Stops at the first empty field, so the player gets one message however many are missing.
    for (const auto& input : {_firstname, _lastname, _email, _pass}) {
        if (input->text().empty()) {
            tell("Please fill in each field!");
            return;
        }
    }
    await([this](const Json& answer) { onReferrerChecked(answer); });
    Server::getInstance().checkReferrer(User::bonusCode());
}

// Any RefUsernameExists other than 1 ends the registration here. In the later refusal, "a;b" is
// shown as "a"; without a semicolon find() returns npos and substr() keeps the whole text.
void Register::onReferrerChecked(const Json& answer) {
    if (answer["error"].truthy()) {
        tell(answer["error"].text());
    } else if (answer["RefUsernameExists"].integer() != 1) {
        tell("Referrer's email is incorrect");
    } else {
        // A refusal may list several faults; the first is enough to go on with.
        awaitSession([this](const std::string& sid) { connect(sid); },
                     [](const std::string& faults) { tell(faults.substr(0, faults.find(';'))); });
        // RefID comes from the first answer, which is why the two requests cannot be sent
        // together.
        Server::getInstance().registerMember(_firstname->text(), _lastname->text(), _email->text(), _pass->text(),
                                             answer["RefID"].number(), User::localSID());
    }
}

void Register::connect(const std::string& sid) {
    User::registerLocalSID(sid);
    User::connect(ConnectionType::Register, *this, [this](bool connected) {
        if (connected) {
            // Social points are set to the starting amount, replacing what was there, while the
            // gems are added to the balance. Both come before the save, so that it includes them.
            User::userVo().socialPoint = Rewards::REGISTER_SP;
            User::userVo().addGems(Rewards::REGISTER_GEMS);
            User::save(*this, [this] { goOnTo(Pops::THANK_YOU); });
        }
    });
}

} // namespace vuzido
