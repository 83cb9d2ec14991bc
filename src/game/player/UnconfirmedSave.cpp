#include "game/player/UnconfirmedSave.h"

#include "game/data/ServerCopy.h"
#include "game/player/Cookie.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <algorithm>

namespace vuzido {
namespace {

/// No member's own key is this one: theirs end in their user names.
constexpr char HELD_KEY[] = "unconfirmed";

std::string storeKey(const UserVO& member) {
    return "unconfirmed_" + member.username;
}

std::string printOf(std::string_view serverCopy) {
    return fmt::format("{:x}", fingerprint(serverCopy));
}

void forget(const std::string& key) {
    if (Cookie::hasProperty(key))
        Cookie::write(key, {});
}

void forget(const UserVO& member) {
    forget(storeKey(member));
}

bool replaces(const Json& kept, const std::string& serverCopy) {
    const auto prints = split(kept["replaces"].text(), ',');
    return std::find(prints.begin(), prints.end(), printOf(serverCopy)) != prints.end();
}

} // namespace

std::string UnconfirmedSave::resume(const std::string& serverCopy, const UserVO& member) {
    // Whoever connects, the progress held since a refusal is taken now or never.
    const Json held = Cookie::read(HELD_KEY);
    forget(HELD_KEY);
    if (!member.username.empty() && held["document"].isText() && replaces(held, serverCopy)) {
        log("The progress played since the session was refused replaces the server's copy");
        Cookie::write(storeKey(member), held);
    }

    const Json kept = Cookie::read(storeKey(member));
    _onServer = split(kept["replaces"].text(), ',');
    if (!replaces(kept, serverCopy)) {
        _onServer = {printOf(serverCopy)};
        forget(member);
        return serverCopy;
    }
    log("The last save was never confirmed: it replaces the server's copy");
    return ServerCopy::wrap(kept["document"].text());
}

void UnconfirmedSave::keep(const std::string& document, const UserVO& member) {
    if (member.username.empty()) {
        if (Json held = Cookie::read(HELD_KEY); held["document"].isText()) {
            held.set("document", document);
            Cookie::write(HELD_KEY, held);
        }
        return;
    }
    _onServer.push_back(printOf(ServerCopy::wrap(document)));
    const Json kept = Json::object({{"document", document}, {"replaces", join(_onServer, ",")}});
    Cookie::write(storeKey(member), kept);
}

void UnconfirmedSave::holdForNextMember(const std::string& localCopy) {
    if (!XmlDocument(localCopy))
        return;
    Cookie::write(HELD_KEY,
                  Json::object({{"document", localCopy}, {"replaces", printOf(ServerCopy::wrap(localCopy))}}));
}

void UnconfirmedSave::confirm(const UserVO& member) {
    if (!_onServer.empty())
        _onServer = {_onServer.back()};
    forget(member);
}

} // namespace vuzido
