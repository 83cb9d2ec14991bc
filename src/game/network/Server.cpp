/*
 * Builds the query of each network operation and passes it to send(), which keeps the one request
 * in flight in `_pending`. The end of that request is dispatched as a ServerEvent, and
 * expectAnswer() and whenIdle() are listeners on those events, registered under an owner.
 * Operations that go through sendIfInitialized() need init() first, while getVersion(),
 * checkReferrerWithIP(), setDeviceData() and checkUsername() go out without that check.
 */
#include "game/network/Server.h"

#include "game/data/Settings.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

namespace vuzido {

namespace {

constexpr double TIMEOUT_MS = 15'000;
constexpr char OPERATION[] = "fginit2";
constexpr char GAME[] = "GameID";

} // namespace

Server& Server::getInstance() {
    return Runtime::service<Server>();
}

void Server::init(std::string gameID) {
    _gameID = std::move(gameID);
}

// The two listeners form a pair: whichever event comes first removes both, so a later request of
// somebody else cannot run the other callback.
void Server::expectAnswer(const Owner& owner, std::function<void(const Json&)> onAnswer, Callback onFailure) {
    stopListening(owner);
    addEventListener<ServerEvent>(ServerEvent::RECEIVED, owner,
                                  [this, &owner, onAnswer = std::move(onAnswer)](const ServerEvent& event) {
                                      // The listeners go before the callback runs. The callback
                                      // may therefore call expectAnswer() again for a follow-up
                                      // request; removing them afterwards would take away the new
                                      // pair.
                                      stopListening(owner);
                                      onAnswer(event.data());
                                  });
    addEventListener(ServerEvent::FAILED, owner, [this, &owner, onFailure = std::move(onFailure)] {
        stopListening(owner);
        if (onFailure) {
            onFailure();
        }
    });
}

void Server::stopListening(const Owner& owner) {
    removeEventListener(ServerEvent::RECEIVED, owner);
    removeEventListener(ServerEvent::FAILED, owner);
}

// When idle, `callback` runs inside this call, so a caller must be ready for it before whenIdle()
// returns.
void Server::whenIdle(const Owner& owner, Callback callback) {
    if (!_pending.active()) {
        callback();
        return;
    }
    // The answer may have been followed by another request, which is waited for in turn.
    const auto again = [this, &owner, callback] { whenIdle(owner, callback); };
    // Success and failure lead to the same check, since only the end of the request matters here,
    // not its result.
    expectAnswer(
        owner, [again](const Json&) { again(); }, again);
}

void Server::getVersion() {
    send({{OPERATION, "getversion"}, {GAME, _gameID}});
}

// Goes to a script of its own, whose name send() appends to the server address, and carries no
// game id.
void Server::checkReferrerWithIP() {
    send({{"act", "get-last-redirected-software-visitor-by-ip"}}, std::nullopt, "remote-tarvo.php");
}

void Server::checkReferrer(const std::string& referrer) {
    sendIfInitialized({{OPERATION, "checkreferrer"}, {GAME, _gameID}, {"RefUsername", referrer}});
}

void Server::registerMember(const std::string& name, const std::string& lastname, const std::string& email,
                            const std::string& pass, double refID, const std::string& sid) {
    Form query{{OPERATION, "register"}, {GAME, _gameID},     {"RefID", numberToString(refID)},
               {"Email", email},        {"Firstname", name}, {"Lastname", lastname},
               {"Password", pass}};
    // An empty session is left out altogether instead of being sent as an empty `sid`.
    if (!sid.empty()) {
        query.set("sid", sid);
    }
    sendIfInitialized(query);
}

void Server::registerDevice(const std::string& deviceID, const std::string& referrerID, const std::string& username) {
    Form query{{OPERATION, "register"},
               {"RegType", "quick-reg"},
               {"RefID", referrerID},
               {"DeviceID", deviceID},
               {GAME, _gameID}};
    if (!username.empty()) {
        query.set("Firstname", username);
    }
    sendIfInitialized(query);
}

void Server::login(const std::string& username, const std::string& pass) {
    sendIfInitialized({{OPERATION, "login"}, {GAME, _gameID}, {"Username", username}, {"Password", pass}});
}

void Server::logout(const std::string& sessionID) {
    sendIfInitialized({{OPERATION, "logout"}, {"sid", sessionID}, {GAME, _gameID}});
}

void Server::getUserData(const std::string& sessionID) {
    sendIfInitialized({{"sid", sessionID}, {OPERATION, "getdata"}, {GAME, _gameID}});
}

// The operation, session and game id travel in the query, and the fields to be stored travel in
// the form body.
void Server::saveData(const std::string& sessionID, const Form& fields) {
    sendIfInitialized({{OPERATION, "savedata"}, {"sid", sessionID}, {GAME, _gameID}}, fields);
}

void Server::purchase(const std::string& sessionID, unsigned socialPointSpent, const std::string& saveID) {
    saveData(sessionID,
             {{"ChargeForGame", "0"}, {"SpentPoints", std::to_string(socialPointSpent)}, {"SaveID", saveID}});
}

void Server::setDeviceData(const std::string& sessionID, const std::string& deviceID, int system, int deviceForm,
                           const std::string& hardware) {
    send({{OPERATION, "set-device-data"},
          {"sid", sessionID},
          {GAME, _gameID},
          {"DeviceID", deviceID},
          {"OS", std::to_string(system)},
          {"Form", std::to_string(deviceForm)},
          {"Hardware", hardware}});
}

void Server::checkUsername(const std::string& username) {
    send({{OPERATION, "esp-allowed"}, {GAME, _gameID}, {"Username", username}});
}

// With an empty game id nothing is sent and no event follows, so neither callback of
// expectAnswer() runs for this call.
void Server::sendIfInitialized(const Form& query, std::optional<Form> body) {
    if (_gameID.empty()) {
        error("Server needs to be initialized");
        return;
    }
    send(query, std::move(body));
}

// A request ends in one of three ways: an HTTP problem and a body that does not parse both become
// FAILED, and any parsed JSON becomes RECEIVED. An answer with an `error` text thus counts as
// received, and the listener has to look for it.
void Server::send(const Form& query, std::optional<Form> body, std::string_view script) {
    const HttpRequest request{.url = Url::withQuery(Settings::current().server + std::string(script), query),
                              .form = std::move(body),
                              .headers = {{CLIENT_HEADER, "game"}},
                              .timeoutMs = TIMEOUT_MS};
    // The old request is dropped without an event of its own. Its listeners stay registered and
    // hear the end of the request started next.
    _pending.cancel();
    _pending = fetch(*this, request, [this](const HttpResponse& response) {
        if (!response.ok()) {
            fail(response.problem());
        } else if (const auto answer = Json::parse(response.body)) {
            dispatchEvent(ServerEvent(ServerEvent::RECEIVED, *answer));
        } else {
            fail("the answer is not JSON");
        }
    });
}

// Neither the address nor the answer is logged: they hold passwords and session ids.
void Server::fail(const std::string& why) {
    error(*this, "request failed: {}", why);
    // The reason goes to the log alone; listeners get an event whose data is null.
    dispatchEvent(ServerEvent(ServerEvent::FAILED));
}

} // namespace vuzido
