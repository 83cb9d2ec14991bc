#include "game/player/Connection.h"

#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/shell/Popup.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::Connection {
namespace {

/// The registration goes through to its end even when its caller has gone.
struct Registration final : Owner {};

void goOnAsGuest(const std::string& message) {
    Popup::getInstance().show(message);
    User::initData();
}

void goOnOffline() {
    Popup::showNoConnection();
    User::initData();
}

} // namespace

void connectDevice(const std::string& sid, const Owner& owner, Callback callback) {
    const auto onRegistered = guarded(owner, std::move(callback));
    User::registerLocalSID(sid, true);
    User::connect(ConnectionType::Quick, Runtime::service<Registration>(), [onRegistered](bool connected) {
        if (!connected) {
            User::registerLocalSID("", true);
            return;
        }
        // What the player has won as a guest replaces whatever the server holds for this device.
        User::initData();
        onRegistered();
    });
}

void quickRegister(const std::string& bonusCode, const std::string& name, const Owner& owner, Callback callback) {
    const auto onAnswer = [onRegistered = guarded(owner, std::move(callback))](const Json& answer) {
        if (answer["error"].truthy())
            goOnAsGuest(answer["error"].text());
        else if (!answer["sid"].truthy())
            goOnOffline();
        else
            connectDevice(answer["sid"].text(), Runtime::service<Registration>(), onRegistered);
    };
    Server& server = Server::getInstance();
    server.expectAnswer(Runtime::service<Registration>(), onAnswer, goOnOffline);
    server.registerDevice(User::deviceID(), bonusCode, name);
}

} // namespace vuzido::Connection
