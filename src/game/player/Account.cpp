#include "game/player/Account.h"

#include "game/data/Debug.h"
#include "game/data/DebugClock.h"
#include "game/data/Pages.h"
#include "game/data/ServerCopy.h"
#include "game/data/Tools.h"
#include "game/network/Server.h"
#include "game/player/PlayerState.h"
#include "game/player/ProgressionDocument.h"
#include "game/player/ProgressionStore.h"
#include "game/player/SaveRequest.h"
#include "game/player/User.h"
#include "game/shell/GenericPopup.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <utility>

namespace vuzido {
namespace {

constexpr char SESSION_ENDED[] = "Your session has ended.";
constexpr char LOG_OUT_QUESTION[] =
    "You are currently logged in as:\nUsername: {}\nEmail: {}\n\nIf you log out, you will not have access\n"
    "to the levels that you have beaten or your\nin-game currency until you log in again.";
/// The server's copy may change again while the merge with it travels; past this many times in a row, the save waits
/// for the next connection, which merges it again.
constexpr int MAX_CATCH_UPS = 3;
/// Letters and digits: a save's id need only be unlike any other of the member's.
constexpr int SAVE_ID_LENGTH = 24;

void showConnectionLost() {
    Popup::getInstance().show("Please check your\nconnection and\nrelaunch the game!", true);
}

/// Shows the text of a refusal; false for any other answer.
bool showIfRefused(const Json& answer) {
    const Json refusal = answer["error"];
    if (refusal.truthy())
        Popup::getInstance().show(refusal.text());
    return refusal.truthy();
}

/// The one refusal after which the session id opens nothing, whichever request met it.
bool endsSession(const Json& answer) {
    return answer["error"].text().starts_with(SESSION_ENDED);
}

/// The fingerprints of the member's copy and of those it grew from, as the profile names them.
std::vector<std::string> chainOf(const Json& profile) {
    std::vector<std::string> chain;
    for (const Json& print : profile["ProfileChain"].items())
        chain.push_back(print.text());
    return chain;
}

/// A profile of another member than the one whose session asked for it was never this session's to load or save.
bool namesAnother(const Json& profile, const std::string& member) {
    return !member.empty() && toLower(profile["Username"].text()) != toLower(member);
}

std::string newSaveId() {
    return Tools::generateRandomString(SAVE_ID_LENGTH);
}

bool isHomeShown() {
    return PageManager::getInstance().getCurrentId() == Pages::HOME;
}

/// Taken for an empty profile, any other answer would let the next save overwrite the member's progress.
bool isProfile(const Json& answer) {
    return answer.has("Username") && !answer["error"].truthy();
}

/// Unties the device from the member, as a log-out does: the record, both session ids, the pictures, the bonus code.
void forgetSession() {
    User::userVo().clear();
    User::registerLocalSID("");
    User::signals().picturesOutdated.emit();
    User::registerLocalSID("", true);
    User::registerLocalBonusCode("");
}

void greetAtHome(ConnectionType type) {
    if (!isHomeShown())
        return;
    if ((type == ConnectionType::Starter || type == ConnectionType::Login) && !Config::QUICK_PLAY) {
        User::signals().prizeEntriesArrived.emit();
        User::checkPrizes();
    }
    User::signals().connected.emit();
}

} // namespace

Account& Account::getInstance() {
    return Runtime::service<Account>();
}

void Account::save(Callback onSaved, const std::optional<ResultVO>& result, bool locally) {
    // A save that is being merged with the server's copy has had no answer yet, so its caller still waits for one.
    if (_catchUps > 0 && _onSaved && onSaved)
        _onSaved = [first = std::move(_onSaved), then = std::move(onSaved)] {
            first();
            then();
        };
    else
        _onSaved = std::move(onSaved);
    saveNow(result, locally);
}

void Account::saveNow(const std::optional<ResultVO>& result, bool locally) {
    const PlayerState& player = PlayerState::current();
    const std::string document = ProgressionDocument::write(player.progress, player.record);
    const bool sent = !locally && !player.record.guest();

    const SaveRequest request{document, player.record, result, player.progress.tutorial.zone, User::localSID()};
    send(document, sent ? std::optional(request.fields()) : std::nullopt);
}

void Account::send(const std::string& document, std::optional<Form> fields) {
    const UserVO& record = User::userVo();
    // A save that goes again after a merge keeps its id, for it is the same save.
    if (fields && !fields->find("SaveID"))
        fields->set("SaveID", newSaveId());
    // Kept before the device's copy is replaced, and before anything leaves.
    const std::string replaces = _unconfirmed.keep(document, record, fields.has_value());
    if (fields)
        _unconfirmed.hold(*fields, record);
    ProgressionStore::keep(document, record);
    if (!fields) {
        log("GUEST saving::no connection");
        finishSave();
        return;
    }
    fields->set("MembersProfile", ServerCopy::wrap(document));
    if (!replaces.empty())
        fields->set("Replaces", replaces);
    _sending = {document, *fields};
    Server& server = Server::getInstance();
    server.expectAnswer(
        _saving, [this](const Json& answer) { onSaveAnswer(answer); }, showConnectionLost);
    server.saveData(record.sessionID, *fields);
}

void Account::onSaveAnswer(const Json& answer) {
    if (!answer.isObject()) {
        showConnectionLost();
        return;
    }
    Popup::getInstance().hide();
    if (answer["ProfileChanged"].truthy()) {
        catchUp();
        return;
    }
    if (endsSession(answer)) {
        Popup::getInstance().show(answer["error"].text());
        forgetRefusedSession();
        _replaying = false;
    } else if (answer["error"].truthy()) {
        // Refused as a whole, it will never be kept: sent again, it would only be refused again.
        _unconfirmed.answered(_sending.fields.get("SaveID"), User::userVo());
        Popup::getInstance().showUntilDismissed("Error while saving\n" + answer["error"].text());
    } else {
        log("DISTANT SAVE OK");
        // Any object lets the game go on, but only the server's own answer proves that the save has arrived.
        if (answer.has("PrizeEntries"))
            takeSaveAnswer(answer);
    }
    finishSave();
}

void Account::takeSaveAnswer(const Json& answer) {
    UserVO& record = User::userVo();
    record.prizeEntries = answer["PrizeEntries"].integer();
    _unconfirmed.confirm(_sending.document, record);
    // A purchase whose first answer was lost is paid for now: its item is the player's, and the points left are those
    // that the server counts.
    const auto held = _unconfirmed.answered(_sending.fields.get("SaveID"), record);
    if (held && held->item != 0) {
        record.inventory.push_back(held->item);
        if (answer.has("MemberPoints"))
            record.socialPoint = answer["MemberPoints"].integer();
        _delivered = true;
    }
}

/// Someone else wrote the member's copy since this device last shared it: the save goes again, merged with theirs,
/// and the player need not know.
void Account::catchUp() {
    if (++_catchUps > MAX_CATCH_UPS) {
        // The play stays kept, and the next connection merges it again; the player goes on as after a failed save.
        log("The member's copy keeps changing: the save waits for the next connection");
        _replaying = false;
        finishSave();
        return;
    }
    const auto onAnswer = [this](const Json& answer) {
        if (!isProfile(answer)) {
            // Another request may have taken this one's place: the play stays kept, for the next save or connection.
            if (answer["error"].truthy() || !answer.isObject())
                onSaveAnswer(answer);
            else
                finishSave();
            return;
        }
        if (namesAnother(answer, User::userVo().username)) {
            endSessionOf();
            finishSave();
            return;
        }
        // A session whose profile had never arrived learns whose play this is.
        if (User::userVo().username.empty()) {
            User::feed(answer);
            _unconfirmed.keep(_sending.document, User::userVo(), true);
        }
        const UnconfirmedSave::Resumed resumed =
            _unconfirmed.resume(answer["MembersProfile"].text(), chainOf(answer), User::userVo());
        User::initData(resumed.copy);
        const PlayerState& player = PlayerState::current();
        send(ProgressionDocument::write(player.progress, player.record), _sending.fields);
    };
    Server& server = Server::getInstance();
    server.expectAnswer(_saving, onAnswer, showConnectionLost);
    server.getUserData(User::userVo().sessionID);
}

void Account::finishSave() {
    _catchUps = 0;
    // The slot is emptied first, because the callback may save again.
    if (const Callback onSaved = std::exchange(_onSaved, {}))
        onSaved();
    if (_replaying)
        Server::getInstance().whenIdle(_resending, [this] { sendHeld(); });
}

/// At a connection: each save that spends or earns something and had no answer goes again, one after another, under
/// its own id, with the member's copy as it is now; then the copy itself, if the server lacks it.
void Account::sendHeld() {
    _replaying = false;
    const UserVO& record = User::userVo();
    if (record.guest() || record.username.empty())
        return;
    if (const auto held = _unconfirmed.firstHeld(record)) {
        _replaying = true;
        const PlayerState& player = PlayerState::current();
        send(ProgressionDocument::write(player.progress, player.record), held->fields);
    } else if (_unconfirmed.pending(record) || std::exchange(_delivered, false)) {
        saveNow();
    }
}

std::string Account::purchase(int price, int item) {
    const UserVO& record = User::userVo();
    const std::string id = newSaveId();
    _unconfirmed.hold({{"SpentPoints", std::to_string(price)}, {"SaveID", id}}, record, item);
    Server::getInstance().purchase(record.sessionID, static_cast<unsigned>(price), id);
    return id;
}

void Account::purchaseAnswered(const std::string& saveId, const Json& answer) {
    UserVO& record = User::userVo();
    // An answer of any kind settles the purchase; only a lost one leaves it for the next connection.
    _unconfirmed.answered(saveId, record);
    if (answer.has("MemberPoints"))
        record.socialPoint = answer["MemberPoints"].integer();
}

/// The server answered for a member other than this session's: nothing of it is taken, and the session ends here as
/// if the server had ended it.
void Account::endSessionOf() {
    log("A profile of another member came for this session");
    Popup::getInstance().show(std::string(SESSION_ENDED) + "\nPlease log in again.");
    forgetRefusedSession();
}

void Account::connect(ConnectionType type, std::function<void(bool)> onEnd) {
    // A stored session is the session of the member whose copy the device holds.
    const std::string member = type == ConnectionType::Starter ? _unconfirmed.member() : std::string();
    const auto onAnswer = [this, type, member, onEnd = std::move(onEnd)](const Json& answer) {
        if (isProfile(answer) && namesAnother(answer, member)) {
            endSessionOf();
            onEnd(false);
        } else if (showIfRefused(answer)) {
            if (endsSession(answer))
                forgetRefusedSession();
            else
                User::initData();
            onEnd(false);
        } else if (!isProfile(answer)) {
            showConnectionLost();
        } else {
            const bool mustSend = takeProfile(answer);
            // A page that hands the game its session would otherwise bring back the one that the game has left.
            if (PageBridge* page = host().page())
                page->keepSession(User::userVo().sessionID);
            onEnd(true);
            // After whatever the caller sent on its own behalf, such as start-up's device facts, has been answered.
            Server::getInstance().whenIdle(_connecting, [type] { greetAtHome(type); });
            // What the server has not taken goes to it then, unless a save of the greeting has taken it already.
            if (mustSend || _unconfirmed.firstHeld(User::userVo()))
                Server::getInstance().whenIdle(_resending, [this] { sendHeld(); });
        }
    };
    User::signals().picturesOutdated.emit();
    Server::getInstance().expectAnswer(_connecting, onAnswer, showConnectionLost);
    Server::getInstance().getUserData(User::userVo().sessionID);
}

bool Account::takeProfile(const Json& profile) {
    User::feed(profile);
    const UnconfirmedSave::Resumed resumed =
        _unconfirmed.resume(profile["MembersProfile"].text(), chainOf(profile), User::userVo());
    User::initData(resumed.copy);

    const double serverTime = profile["ServerTime"].number();
    UserVO& record = User::userVo();
    if (record.referenceTime == 0)
        record.referenceTime = serverTime;
    if (Debug::CLOCK)
        DebugClock::getInstance().init(serverTime, record.referenceTime);
    return resumed.mustSend;
}

void Account::askToLogOut() {
    const UserVO& record = User::userVo();
    const std::string question =
        fmt::format(LOG_OUT_QUESTION, GenericPopup::nameFor(record.username, "Username: ", LOG_OUT_QUESTION),
                    GenericPopup::nameFor(record.email, "Email: ", LOG_OUT_QUESTION));
    GenericPopup::getInstance().show(question, {GenericPopup::OK, GenericPopup::CANCEL}, [this] { logOut(); });
}

void Account::logOut() {
    const auto onAnswer = [this](const Json& answer) {
        if (!showIfRefused(answer))
            forgetMember();
    };
    Popup::getInstance().show("Logging out", true);
    Server::getInstance().expectAnswer(_loggingOut, onAnswer, showConnectionLost);
    Server::getInstance().logout(User::userVo().sessionID);
}

void Account::forgetMember() {
    forgetSession();
    log("Loggout and does not have bonus code");
    // Play held for a member whose session has ended stays the device's until that member takes it back.
    if (_unconfirmed.holdsDeviceCopy()) {
        User::initData();
    } else {
        _unconfirmed.release();
        User::initData({}, true);
        save({}, {}, true);
    }

    if (isHomeShown())
        User::signals().loggedOut.emit();
    Popup::getInstance().hide();
    PopManager::getInstance().close();
}

/// The player goes on as a guest, on the device's progress, and Connect is offered again. What the guest wins or buys
/// meanwhile is held for the member, and joins their copy at their next connection.
void Account::forgetRefusedSession() {
    _unconfirmed.holdForMember();
    forgetSession();
    User::initData();
    if (isHomeShown())
        User::signals().loggedOut.emit();
}

} // namespace vuzido
