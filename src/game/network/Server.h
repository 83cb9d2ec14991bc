#pragma once

/// The one client of the game network (docs/protocol.md). Each operation sends a request, which ends in exactly one
/// `ServerEvent`, never before the operation has returned:
///
///     Server& server = Server::getInstance();
///     server.expectAnswer(*this, [this](const Json& answer) { ... }, [this] { ... });
///     server.login(username, password);
///
/// One request is in flight at a time. A new one replaces it, and the listeners of both get the new one's answer.

#include "game/network/ServerEvent.h"
#include "platform/runtime/Url.h"

namespace vuzido {

class Server final : public EventDispatcher {
public:
    static Server& getInstance();

    /// Until this call, the operations on accounts and saves send nothing and announce nothing.
    void init(std::string gameID);

    /// Listens for the end of the next request: one of the two callbacks runs, once, unless `owner` goes first.
    /// Replaces the listeners that `owner` already has here.
    void expectAnswer(const Owner& owner, std::function<void(const Json&)> onAnswer, Callback onFailure = {});
    void stopListening(const Owner& owner);
    /// Runs `callback` once no request is in flight: at once, or after the answer or failure of the one in flight has
    /// reached its listeners. Replaces the listeners that `owner` already has here.
    void whenIdle(const Owner& owner, Callback callback);

    void getVersion();
    /// Asks whether this device's address has followed a member's share link.
    void checkReferrerWithIP();
    void checkReferrer(const std::string& referrer);
    /// The full registration. `sid` is the device's session, when there is one.
    void registerMember(const std::string& name, const std::string& lastname, const std::string& email,
                        const std::string& pass, double refID, const std::string& sid = "");
    /// The quick registration. `referrerID` is an e-mail address or a user name, `username` a first name.
    void registerDevice(const std::string& deviceID, const std::string& referrerID, const std::string& username = "");
    void login(const std::string& username, const std::string& pass);
    void logout(const std::string& sessionID);
    void getUserData(const std::string& sessionID);
    void saveData(const std::string& sessionID, const Form& fields);
    /// Spends social points in a save of their own. A purchase sent again under the same `saveID` is paid once.
    void purchase(const std::string& sessionID, unsigned socialPointSpent, const std::string& saveID);
    void setDeviceData(const std::string& sessionID, const std::string& deviceID, int system, int deviceForm,
                       const std::string& hardware);
    /// Asks whether that member may share by SMS and e-mail.
    void checkUsername(const std::string& username);

private:
    void sendIfInitialized(const Form& query, std::optional<Form> body = {});
    void send(const Form& query, std::optional<Form> body = {}, std::string_view script = "");
    void fail(const std::string& why);

    std::string _gameID;
    Binding _pending;
};

} // namespace vuzido
