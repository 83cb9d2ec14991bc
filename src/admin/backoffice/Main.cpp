/*
 * Walks an operator through one member's record: a login form first, then a gem form that can be
 * saved repeatedly. A request from these forms goes out in two steps: `_await` registers the
 * handler for the answer, then a Server call sends it, and the handler starts the next step or
 * shows the outcome. `_sessionID` is empty while no session is held, and `_read` is the stored
 * profile on which a Save builds. Both screens come from `_addForm`, which fills `_aFields`; their
 * buttons act through `_whenIdle`.
 */
#include "admin/backoffice/Main.h"

#include "admin/backoffice/Progression.h"
#include "admin/widgets/Fields.h"
#include "admin/widgets/FlatButton.h"
#include "admin/widgets/SpriteUtils.h"
#include "game/data/ServerCopy.h"
#include "game/data/Settings.h"
#include "game/network/Server.h"
#include "platform/display/text/OutsideName.h"
#include "platform/logger/Log.h"
#include "platform/logger/TraceUtils.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::admin {

namespace {

constexpr Point SIZE{720, 480};
constexpr double FONT_SIZE = 18;
constexpr double CAPTION_SIZE = 15;

// A form is a card: a heading, a row for each field, a button.
constexpr double CARD_WIDTH = 340;
constexpr double CARD_PADDING = 30;
constexpr double HEADING_HEIGHT = 70;
constexpr double TITLE_HEIGHT = 26;
constexpr double DETAIL_HEIGHT = 20;
constexpr double ROW_HEIGHT = 74;
constexpr double CAPTION_HEIGHT = 24;
constexpr double FIELD_HEIGHT = 36;
constexpr Point SUBMIT_SIZE{150, 38};
constexpr Rect LOGOUT{SIZE.x - 110, 7, 100, 30};
constexpr double CONFIRMATION_HEIGHT = 52;
constexpr Rgb CONFIRMATION_COLOR = 0x17804A;
constexpr Rgb WARNING_COLOR = 0xB3261E;

/// The progression document of a member's profile, if it can be read.
std::optional<std::string> progressionOf(const Json& member) {
    return ServerCopy::unwrap(member["MembersProfile"].text());
}

} // namespace

Main::Main() : Tool("Back office", SIZE) {}

void Main::start() {
    Server::getInstance().init(Settings::current().gameId);
    // A page that closes or goes out of sight ends the session that it holds; a Save opens another.
    Runtime::current().deactivated.connect(*this, [this] {
        // The session is looked up once the server is idle, not when the page goes away, because a
        // login still under way may set `_sessionID` in between. The exchange empties the id as
        // the logout goes out, so a later Save finds no session and logs in again.
        Server::getInstance().whenIdle(_closing, [this] {
            if (!_sessionID.empty())
                Server::getInstance().logout(std::exchange(_sessionID, {}));
        });
    });
    _container = add<Sprite>();
    // The popup is a sibling of the container, not a child, so `_clearScreen` can empty the
    // container without removing it.
    _popup = addChild(share(Popup::getInstance(Stage::getInstance())));
    _init();
}

void Main::_init() {
    _clearScreen();
    _addForm({"Log in as a member"}, {{"Login"}, {"Password", true}}, "LOGIN", [this] { _onLogin(); });
}

void Main::_displayFields(const Heading& member, std::string_view progression) {
    const Ref<Sprite> card = _addForm(member, {{"Gems"}}, "Save", [this] { _onSave(); });
    _aFields.at("Gems")->setText(Progression::gems(progression));
    const Rect below{0, card->y + card->height() + Theme::MARGIN, SIZE.x, CONFIRMATION_HEIGHT};
    _confirmation =
        Theme::addLabel(*_container, below, "", Theme::boldFormat(FONT_SIZE, CONFIRMATION_COLOR, HAlign::Center));
}

// The references go together with the sprites, so that no handler can reach a field of a screen
// that is gone. `_confirmation` stays null until `_displayFields` makes the next one.
void Main::_clearScreen() {
    _aFields.clear();
    _confirmation = nullptr;
    SpriteUtils::clear(*_container);
}

// `fields` must not be empty, since the first one takes the focus. The labels are also the keys of
// `_aFields`, by which the handlers look up what was typed, so they must differ within a form and
// match those lookups.
Ref<Sprite> Main::_addForm(const Heading& heading, const std::vector<FormField>& fields, std::string_view action,
                           const Callback& submit) {
    // The card grows with its rows: one field puts the button at 70 + 74 = 144 plus the margin,
    // two fields at 70 + 148 = 218 plus the margin.
    const double buttonY = HEADING_HEIGHT + ROW_HEIGHT * static_cast<double>(fields.size()) + Theme::MARGIN;
    const double height = buttonY + SUBMIT_SIZE.y + CARD_PADDING;
    const double innerWidth = CARD_WIDTH - 2 * CARD_PADDING;
    // Adding the title bar's height before halving centres the card in the space below that bar,
    // not in the whole tool.
    const auto card = Theme::addCard(
        *_container, {(SIZE.x - CARD_WIDTH) / 2, (SIZE.y + Theme::TITLE_BAR_HEIGHT - height) / 2, CARD_WIDTH, height});
    const double titleHeight = heading.detail.empty() ? HEADING_HEIGHT - 2 * Theme::MARGIN : TITLE_HEIGHT;
    Theme::addLabel(*card, {CARD_PADDING, Theme::MARGIN, innerWidth, titleHeight}, heading.title,
                    Theme::boldFormat(FONT_SIZE, Theme::NAVY, HAlign::Center));
    if (!heading.detail.empty()) {
        Theme::addLabel(*card, {CARD_PADDING, Theme::MARGIN + titleHeight, innerWidth, DETAIL_HEIGHT}, heading.detail,
                        Theme::format(CAPTION_SIZE, Theme::MUTED, HAlign::Center));
    }

    // The input starts below its caption: the first at 70 + 24 = 94, the second one row further
    // down at 168.
    Rect frame{CARD_PADDING, HEADING_HEIGHT + CAPTION_HEIGHT, innerWidth, FIELD_HEIGHT};
    for (const FormField& field : fields) {
        _aFields[field.label] = Fields::addInput(*card, frame, {.masked = field.masked}, FONT_SIZE);
        Fields::addCaption(*_aFields[field.label], field.label, CAPTION_SIZE);
        frame.y += ROW_HEIGHT;
    }
    _aFields.at(fields.front().label)->setFocus();

    const auto button = card->add<FlatButton>(action, SUBMIT_SIZE, ButtonStyle{.fontSize = FONT_SIZE});
    button->setPosition((CARD_WIDTH - SUBMIT_SIZE.x) / 2, buttonY);
    SpriteUtils::onClick(*button, *this, [this, submit] { _whenIdle(submit); });
    card->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, *this, [this, submit](const KeyboardEvent& key) {
        if (key.keyCode == Key::ENTER)
            _whenIdle(submit);
    });
    return card;
}

void Main::_whenIdle(const Callback& action) {
    Server::getInstance().whenIdle(_waiting, action);
}

void Main::_onLogin() {
    // The credentials are copied out now, because the login form is cleared later while
    // `_openSession` still needs them for each Save.
    _login = _aFields.at("Login")->text();
    _password = _aFields.at("Password")->text();
    _openSession([this] {
        _await([this](const Json& member) { _onGetFullData(member); });
        Server::getInstance().getUserData(_sessionID);
    });
}

// `then` runs at once when a session is open, otherwise after a login that was accepted. After a
// refusal or a failure it does not run, and the popup tells why.
void Main::_openSession(const Callback& then) {
    if (!_sessionID.empty())
        return then();
    _await([this, then](const Json& answer) {
        if (_isRefusal(answer))
            return;
        _sessionID = answer["sid"].text();
        then();
    });
    Server::getInstance().login(_login, _password);
}

void Main::_onGetFullData(const Json& member) {
    _popup->hide();
    _clearScreen();
    TraceUtils::traceObject(member);

    const auto logout =
        _container->add<FlatButton>("LOGOUT", Point{LOGOUT.width, LOGOUT.height}, ButtonStyle{.color = Theme::BLUE});
    logout->setPosition(LOGOUT.topLeft());
    SpriteUtils::onClick(*logout, *this, [this] { _whenIdle([this] { _onLogout(); }); });
    _parse(member);
}

void Main::_parse(const Json& member) {
    // `_read` is set only after the profile has been unwrapped successfully; `_save` relies on
    // this when it unwraps it again without a check.
    if (const std::optional<std::string> progression = progressionOf(member)) {
        _read = member["MembersProfile"].text();
        _displayFields({outsideName(member["MembersName"].text()), outsideName(member["Username"].text())},
                       *progression);
    } else {
        _popup->show("Error while loading datas");
    }
}

/// The count goes into the progression as the page read it, on the condition that the server still holds that copy:
/// if the member has played since, the operator sees the count now stored, and saves again.
void Main::_onSave() {
    // The result of the previous Save is wiped first, so that it cannot be taken for the result of
    // this one.
    _confirmation->setText("");
    // The count is checked before a session is opened, so a mistyped one costs no request.
    const std::optional<int> gems = Progression::parseGems(_aFields.at("Gems")->text());
    if (!gems) {
        _tell("Gems must be a whole number\nfrom 0 to 2147483647", WARNING_COLOR);
        return;
    }
    _openSession([this, count = *gems] { _save(count); });
}

void Main::_save(int count) {
    const std::string progression = *ServerCopy::unwrap(_read);
    const std::string profile = ServerCopy::wrap(Progression::withGems(progression, count));
    log("obj XML : {}", profile);
    // `replaced` is taken from the document before the change, for the message: by the time the
    // answer comes, `_read` holds the new profile.
    _await([this, profile, count, replaced = Progression::gems(progression)](const Json& answer) {
        // This comes before the general check for errors, so that a changed profile leads to a
        // fresh read and not just to an error message.
        if (answer["ProfileChanged"].truthy())
            return _reread();
        if (_isRefusal(answer))
            return;
        // Only an accepted profile becomes `_read`. The next Save sends its fingerprint, which has
        // to match what the server now stores.
        _read = profile;
        _endSession([this, count, replaced] {
            _tell(fmt::format("Saved: {} gems, in place of {}", count, replaced.empty() ? "none" : replaced),
                  CONFIRMATION_COLOR);
        });
    });
    Server::getInstance().saveData(
        _sessionID, {{"MembersProfile", profile}, {"ChargeForGame", "0"}, {"Replaces", fingerprintText(_read)}});
}

void Main::_reread() {
    _await([this](const Json& member) {
        if (_isRefusal(member))
            return;
        const std::optional<std::string> progression = progressionOf(member);
        if (!progression) {
            _endSession(
                [this] { _popup->show("The member's progression could not\nbe read again: nothing was saved"); });
            return;
        }
        // The fresh copy becomes the base of the next Save, while the typed count stays in its
        // field, so pressing Save again is enough.
        _read = member["MembersProfile"].text();
        const std::string now = Progression::gems(*progression);
        _endSession([this, now] {
            _tell(
                fmt::format(
                    "Nothing was saved: the member has played since,\nand now holds {} gems. Save again to store yours",
                    now.empty() ? "none" : now),
                WARNING_COLOR);
        });
    });
    Server::getInstance().getUserData(_sessionID);
}

/// Every session that the back office opens ends when its work is done, so that it never takes the place of one of
/// the member's own: a member keeps only so many.
void Main::_endSession(const Callback& then) {
    // The content of the answer is not looked at: even a refused logout makes the page forget the
    // session. The popup is hidden before `then`, because `then` may show a message of its own in
    // it.
    _await([this, then](const Json&) {
        _popup->hide();
        _sessionID.clear();
        then();
    });
    Server::getInstance().logout(_sessionID);
}

void Main::_tell(std::string_view what, Rgb color) {
    _confirmation->restyle().color = color;
    _confirmation->setText(what);
    log("{}", what);
}

void Main::_onLogout() {
    log("logout");
    // No session is the usual state after a finished Save; there is nothing to end, and the login
    // form comes back directly.
    if (_sessionID.empty()) {
        _init();
        return;
    }
    _await([this](const Json& answer) {
        _popup->hide();
        TraceUtils::traceObject(answer);
        if (_isRefusal(answer))
            return;
        _sessionID.clear();
        _init();
    });
    Server::getInstance().logout(_sessionID);
}

// Call this before the request it belongs to. The wait message is not taken away here when an
// answer comes: `onAnswer` has to hide the popup, replace its text or start another wait.
void Main::_await(std::function<void(const Json&)> onAnswer) {
    _popup->show("Please Wait...", true);
    const auto onFailure = [this] { _popup->show("Fail to connect, retry later..."); };
    const auto onAnyAnswer = [onFailure, onAnswer = std::move(onAnswer)](const Json& answer) {
        // It has no `error`, but must not pass for a success.
        if (!answer.isObject())
            return onFailure();
        onAnswer(answer);
    };
    Server::getInstance().expectAnswer(*this, onAnyAnswer, onFailure);
}

// When this gives true, the popup already shows the reason, and the caller should just stop.
bool Main::_isRefusal(const Json& answer) {
    const Json refusal = answer["error"];
    if (refusal.truthy())
        _popup->show(refusal.text());
    return refusal.truthy();
}

} // namespace vuzido::admin
