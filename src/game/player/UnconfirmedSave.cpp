#include "game/player/UnconfirmedSave.h"

#include "game/data/ServerCopy.h"
#include "game/player/Cookie.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace vuzido {
namespace {

std::string storeKey(const UserVO& member) {
    return "unconfirmed_" + member.username;
}

std::string printOf(std::string_view serverCopy) {
    return fmt::format("{:x}", fingerprint(serverCopy));
}

void forget(const UserVO& member) {
    if (Cookie::hasProperty(storeKey(member)))
        Cookie::write(storeKey(member), {});
}

} // namespace

std::string UnconfirmedSave::resume(const std::string& serverCopy, const UserVO& member) {
    const Json kept = Cookie::read(storeKey(member));
    _onServer = split(kept["replaces"].text(), ',');
    if (std::find(_onServer.begin(), _onServer.end(), printOf(serverCopy)) == _onServer.end()) {
        _onServer = {printOf(serverCopy)};
        forget(member);
        return serverCopy;
    }
    log("The last save was never confirmed: it replaces the server's copy");
    return ServerCopy::wrap(kept["document"].text());
}

void UnconfirmedSave::keep(const std::string& document, const UserVO& member) {
    if (member.username.empty())
        return;
    _onServer.push_back(printOf(ServerCopy::wrap(document)));
    const Json kept = Json::object({{"document", document}, {"replaces", join(_onServer, ",")}});
    Cookie::write(storeKey(member), kept);
}

void UnconfirmedSave::confirm(const UserVO& member) {
    if (!_onServer.empty())
        _onServer = {_onServer.back()};
    forget(member);
}

} // namespace vuzido
