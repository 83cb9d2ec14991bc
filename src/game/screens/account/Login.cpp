/*
 * Shows the login form with a referral box under it, or the box alone, and turns a typed name and
 * password into a connected session. submit() checks the fields, awaitSession() delivers the
 * session id, and connect() registers it and connects the user. Success closes the popup and shows
 * a short greeting; failure puts the former session back and leaves the form open. What the box
 * says and which button it carries depend on the login state, the bonus code and the local session
 * id.
 */
#include "game/screens/account/Login.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/data/Rewards.h"
#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"
#include "game/shell/CustomButton.h"
#include "game/shell/Popup.h"
#include "platform/display/text/OutsideName.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Clock.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr double WIDTH = 570, MIDDLE = WIDTH / 2;
constexpr double FORM_HEIGHT = 460, FORM_RAISED = 130;
constexpr double UNDER_FORM_HEIGHT = 273.5, UNDER_FORM_GAP = 56;
constexpr double ALONE_HEIGHT = 312, END_LEVEL_HEIGHT = 350, BELOW_LOGO = 72;
constexpr double WELCOME_MS = 2000;

/// The point between two characters of a text, in its card.
Point placeIn(const TextField& field, std::size_t index) {
    // The caret is measured inside the field, so the field's position is added to get a point on
    // the card.
    return field.position() + field.layout().caretAt(index).center();
}

void showGiftReceived(Card& card, double top) {
    card.picture("titles/Thank_You_for_Registering_Bonus_Code", {MIDDLE, top + 48});
    card.text({30, top + 78, 510, 42}, "Your Friends Email:", 30, BLACK);
    card.text({30, top + 118, 510, 46}, User::bonusCode(), 34, Colors::DARK_BLUE);

    const std::string amount = fmt::format("You received {}", Rewards::BONUS_CODE_GEMS);
    // The four spaces keep a gap for the ruby, and amount.size() + 2 is the middle of that gap. If
    // the gift were 100, the amount text would have 16 characters and the ruby would sit at index
    // 18, with two spaces on either side. Change the spaces and the index together.
    const auto line = card.text({30, top + 168, 510, 46}, amount + "    Gems!", 36, BLACK);
    card.picture("Small_Ruby", placeIn(*line, amount.size() + 2), 0.52);
}

void showGiftOffer(Card& card, double top) {
    card.picture("titles/Have_a_Bonus_Code", {MIDDLE, top + 48});
    card.picture("bonus_code/Filled_Treasure_Box", {112, top + 152}, 0.85);

    const auto offer = card.text(
        {205, top + 84, 345, 132},
        fmt::format("Enter their email now &\nreceive an instant Gift of\n     {} Gems", Rewards::BONUS_CODE_GEMS), 31,
        Colors::DARK_BLUE);
    // Must come before placeIn() on the next line: the alignment moves the end of the text, where
    // the ruby is attached.
    offer->restyle().hAlign = HAlign::Left;
    card.picture("Small_Ruby", placeIn(*offer, offer->text().size()) + Point{28, 2}, 0.85);
}

void showAccount(Card& card, double top) {
    // A member registered by device has no e-mail address.
    const UserVO& player = User::userVo();
    card.personsName({30, top + 36, 510, 60}, "You are logged in as", 40);
    card.text({30, top + 100, 510, 50}, outsideName(player.email.empty() ? player.username : player.email), 34,
              Colors::DARK_BLUE);
    if (!User::loggedIn()) {
        card.picture("Small_Ruby", {MIDDLE, top + 186});
    }
}

void addLogOut(Card& card, Point center) {
    const auto button =
        card.add<CustomButton>("LOG-OUT", "buttons/Blue_Button", 46, Config::JANDAMANATEE_FONT,
                               TextFilters{GlowFilter{.color = Colors::DARK_BLUE, .blur = 8, .strength = 50}});
    button->onTriggered(card, User::disconnect);
    Layout::place(*button, Anchor::CENTER, center);
}

void greet() {
    Popup& box = Popup::getInstance();
    // The text is kept because withdraw() is given the same string that was shown.
    const std::string greeting = "Welcome\n" + outsideName(User::userVo().fullName);
    box.show(greeting);
    // The timer is tied to the message box and not to the login popup, which has been told to
    // close by the time this runs.
    setTimeout(box, WELCOME_MS, [&box, greeting] { box.withdraw(greeting); });
}

} // namespace

void Login::construct() {
    AppPop::construct();
    const bool endLevel = params().get<AccountParams>().endLevel;
    if (!endLevel && !User::loggedIn()) {
        addForm();
        // The distance between the two card centres is half of each height plus the gap: (460 +
        // 273.5) / 2 + 56 = 422.75. The form is already raised by 130, so the box is lowered by
        // 292.75.
        const double lowered = (FORM_HEIGHT + UNDER_FORM_HEIGHT) / 2 + UNDER_FORM_GAP - FORM_RAISED;
        addReferralBox(*content->add<Card>(Point{WIDTH, UNDER_FORM_HEIGHT}, lowered), 0, UNDER_FORM_HEIGHT);
        return;
    }
    const double height = endLevel ? END_LEVEL_HEIGHT : ALONE_HEIGHT;
    Card& card = *content->add<Card>(Point{WIDTH, height});
    AccountArt::logo(card, WIDTH);
    // Here the logo shares the card with the box, so the contents start 72 lower than they do
    // under the form.
    addReferralBox(card, BELOW_LOGO, height);
    card.cross([this] { leaveFlow(); });
}

void Login::addForm() {
    Card& card = *content->add<Card>(Point{WIDTH, FORM_HEIGHT}, -FORM_RAISED);
    card.frame(Box::PLAIN);
    AccountArt::logo(card, WIDTH);
    card.picture("titles/Login_Text", {MIDDLE, 114});
    // submit() reads these two members. They are set only when the form is built, and so is the
    // button that calls submit().
    _username = addField(card, {"username", "Username: ", {45, 184, 480, 56}});
    _password = addField(card, {"password", "Password:", {45, 286, 480, 56}, true});
    addSubmit(card, "buttons/Submit_Button", {MIDDLE, 402});
    card.cross([this] { leaveFlow(); });
}

void Login::addReferralBox(Card& card, double top, double height) {
    card.frame(Box::PLAIN);
    // The order matters: a code that was entered shows the gift as received even to a guest, who
    // would otherwise see the offer. A player who is logged in skips this case, code or not.
    if (!User::bonusCode().empty() && !User::loggedIn()) {
        showGiftReceived(card, top);
    } else if (User::userVo().guest()) {
        showGiftOffer(card, top);
    } else {
        showAccount(card, top);
    }

    const Point lowerEdge{MIDDLE, height};
    // The button is chosen by its own tests, apart from the text above. Logged in gives log-out;
    // otherwise an empty local session id leads to the bonus code, and an existing one to
    // registration.
    if (User::loggedIn()) {
        addLogOut(card, lowerEdge);
    } else if (User::localSID().empty()) {
        card.button("Get_Gems_Button", lowerEdge, [this] { goOnTo(Pops::BONUS_CODE); });
    } else {
        card.button("buttons/Register_Button", lowerEdge, [this] { goOnTo(Pops::REGISTER); });
    }
}

void Login::submit() {
    if (_username->text().empty()) {
        tell("Please enter\nan username!");
    } else if (_password->text().empty()) {
        tell("Please enter\na password!");
    } else {
        // The wait is set up before the request is sent, since it applies to the request that
        // follows.
        awaitSession([this](const std::string& sid) { connect(sid); }, tell);
        Server::getInstance().login(_username->text(), _password->text());
    }
}

void Login::connect(const std::string& sid) {
    // Read before the new id is registered, so that a failed connection can restore it.
    const std::string before = User::userVo().sessionID;
    User::registerLocalSID(sid);
    // Nothing here needs the popup itself, so the lambda captures just the old id, by value.
    User::connect(ConnectionType::Login, *this, [before](bool connected) {
        if (connected) {
            closePop();
            greet();
        } else {
            // The progress in play is still this device's, and the next save would put it over the member's.
            User::registerLocalSID("");
            User::userVo().sessionID = before;
        }
    });
}

} // namespace vuzido
