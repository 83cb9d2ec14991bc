#include "game/player/Connection.h"

#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/shell/Popup.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::Connection {
namespace {

constexpr char NO_CONNECTION[] = "Please, check your connection";

/// The registration goes through to its end even when its caller has gone.
struct Registration final : Owner {};

void goOnAsGuest(const std::string& message) {
    Popup::getInstance().show(message);
    User::initData();
}

void connectAs(const std::string& sid, const Callback& onRegistered) {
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

} // namespace

void quickRegister(const std::string& bonusCode, const std::string& name, const Owner& owner, Callback callback) {
    const auto onAnswer = [onRegistered = guarded(owner, std::move(callback))](const Json& answer) {
        if (answer["error"].truthy())
            goOnAsGuest(answer["error"].text());
        else if (!answer["sid"].truthy())
            goOnAsGuest(NO_CONNECTION);
        else
            connectAs(answer["sid"].text(), onRegistered);
    };
    Server& server = Server::getInstance();
    server.expectAnswer(Runtime::service<Registration>(), onAnswer, [] { goOnAsGuest(NO_CONNECTION); });
    server.registerDevice(User::deviceID(), bonusCode, name);
}

} // namespace vuzido::Connection
