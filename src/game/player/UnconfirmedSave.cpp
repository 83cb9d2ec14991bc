#include "game/player/UnconfirmedSave.h"

#include "game/data/ServerCopy.h"
#include "game/player/Cookie.h"
#include "game/player/ProgressionDocument.h"
#include "game/player/ProgressionMerge.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace vuzido {
namespace {

/// {"member": the member whose copy the device holds, "held": the members whose sessions ended with play that they
/// have not yet taken back}. No member's own key is this one: theirs end in their user names.
constexpr char DEVICE_KEY[] = "unconfirmed";

/// A member's play on this device: {"document": the device's copy, "base": the server copy both last shared, in the
/// server's form, "sent": the fingerprint of each copy sent since}. An earlier build kept {"document", "replaces"}.
std::string memberKey(const std::string& username) {
    return "unconfirmed_" + username;
}

std::string documentOf(const std::string& serverCopy) {
    return serverCopy.empty() ? "" : ServerCopy::unwrap(serverCopy).value_or("");
}

double starsOf(const std::string& document) {
    const XmlDocument xml(document);
    return xml ? ProgressionDocument::totalStars(xml.root()) : 0;
}

struct Play {
    std::string document;
    std::string base;
    std::vector<std::string> sent;
    bool legacy = false;

    /// An earlier build kept, in place of the base, the fingerprints of the server copies that the document replaced.
    /// The base is then the server's copy when it is one of those, else the document itself, so that the wins are
    /// merged but no count is added twice.
    static std::optional<Play> read(const Json& kept, const std::string& serverCopy) {
        if (!kept["document"].isText())
            return std::nullopt;
        Play play{kept["document"].text(), kept["base"].text()};
        for (const Json& print : kept["sent"].items())
            play.sent.push_back(print.text());
        if (kept.has("replaces")) {
            const auto prints = split(kept["replaces"].text(), ',');
            const bool replaces =
                std::find(prints.begin(), prints.end(), fmt::format("{:x}", fingerprint(serverCopy))) != prints.end();
            play.base = replaces ? serverCopy : ServerCopy::wrap(play.document);
            play.legacy = true;
        }
        return play;
    }

    static std::optional<Play> of(const std::string& username, const std::string& serverCopy = {}) {
        return read(Cookie::read(memberKey(username)), serverCopy);
    }

    void write(const std::string& username) const {
        std::vector<Json> prints(sent.begin(), sent.end());
        Cookie::write(memberKey(username),
                      Json::object({{"document", document}, {"base", base}, {"sent", Json::array(prints)}}));
    }

    bool pending() const { return legacy || document != documentOf(base); }

    /// Whether `serverCopy` is one that the device's copy grew from: the base, or one of the device's own saves,
    /// whether or not its answer arrived.
    bool grewFrom(const std::string& serverCopy) const {
        return serverCopy == base || std::find(sent.begin(), sent.end(), fingerprintText(serverCopy)) != sent.end();
    }
};

Json device() {
    return Cookie::read(DEVICE_KEY);
}

std::string deviceMember() {
    return device()["member"].text();
}

std::vector<std::string> heldMembers() {
    std::vector<std::string> names;
    for (const Json& name : device()["held"].items())
        names.push_back(name.text());
    return names;
}

bool isHeldFor(const std::string& username) {
    const std::vector<std::string> held = heldMembers();
    return std::find(held.begin(), held.end(), username) != held.end();
}

void setDevice(const std::string& member, const std::vector<std::string>& held) {
    const std::vector<Json> names(held.begin(), held.end());
    Cookie::write(DEVICE_KEY, Json::object({{"member", member}, {"held", Json::array(names)}}));
}

} // namespace

UnconfirmedSave::Resumed UnconfirmedSave::resume(const std::string& serverCopy, const UserVO& member) {
    const std::string& name = member.username;
    const std::string onDevice = deviceMember();
    const bool heldForAnother = onDevice != name && isHeldFor(onDevice);
    std::optional<Play> play = Play::of(name, serverCopy);
    // An earlier build held the device's copy after a refusal for whoever connected next.
    if (!play)
        play = Play::read(Cookie::read(DEVICE_KEY), serverCopy);

    Resumed resumed{serverCopy};
    if (play && play->pending()) {
        log("Play that the server has not taken joins the server's copy");
        const std::string base = play->grewFrom(serverCopy) ? serverCopy : play->base;
        // A server copy with fewer stars than the one both shared has been lost as a whole, as the safety copy's
        // rule has it, and the shared one stands in for it.
        const std::string shared = documentOf(base);
        std::string onServer = documentOf(serverCopy);
        if (starsOf(onServer) < starsOf(shared))
            onServer = shared;
        const std::string merged = ProgressionMerge::merge(play->document, onServer, shared);
        resumed = {ServerCopy::wrap(merged), true};
    } else if (heldForAnother && serverCopy.empty()) {
        // The device's copy is another member's, so a new account starts afresh.
        resumed.copy = ServerCopy::wrap(ProgressionDocument::write(Progress(), UserVO()));
    }
    // What is kept is written before what it replaces is forgotten.
    Play{documentOf(resumed.copy), serverCopy}.write(name);
    std::vector<std::string> held = heldMembers();
    std::erase(held, name);
    setDevice(name, held);
    return resumed;
}

std::string UnconfirmedSave::keep(const std::string& document, const UserVO& record, bool sent) {
    std::string name = record.username;
    if (name.empty() && !record.guest()) {
        // A session whose profile never arrived: nothing on the server came from here.
        return fingerprintText({});
    }
    if (name.empty()) {
        // A guest adds to the play held for a member, if any.
        name = deviceMember();
        if (!isHeldFor(name))
            return {};
    }
    // Before the member's first connection on this device, nothing on the server came from here: what it holds is
    // another writer's, with which this play merges.
    Play play = Play::of(name).value_or(Play{});
    play.document = document;
    if (sent)
        play.sent.push_back(fingerprintText(ServerCopy::wrap(document)));
    play.write(name);
    return fingerprintText(play.base);
}

bool UnconfirmedSave::pending(const UserVO& member) const {
    const std::optional<Play> play = Play::of(member.username);
    return play && play->pending();
}

void UnconfirmedSave::confirm(const std::string& document, const UserVO& member) {
    std::optional<Play> play = Play::of(member.username);
    if (!play)
        return;
    play->base = ServerCopy::wrap(document);
    if (!play->pending())
        play->sent.clear();
    play->write(member.username);
}

void UnconfirmedSave::holdForMember() {
    const std::string name = deviceMember();
    std::vector<std::string> held = heldMembers();
    if (name.empty() || isHeldFor(name))
        return;
    held.push_back(name);
    setDevice(name, held);
}

void UnconfirmedSave::release() {
    setDevice({}, heldMembers());
}

bool UnconfirmedSave::holdsDeviceCopy() const {
    return isHeldFor(deviceMember());
}

bool UnconfirmedSave::isHeld() {
    return !heldMembers().empty() || device()["document"].isText();
}

} // namespace vuzido
