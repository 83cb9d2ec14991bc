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
/// server's form, "sent": each copy sent since, as {"print", "copy"} in the server's form, "held": the saves that
/// spend or earn something and have had no answer, as {"fields", "item"}}. An earlier build kept only the prints of
/// the copies sent, and before that {"document", "replaces"}.
std::string memberKey(const std::string& username) {
    return "unconfirmed_" + username;
}

/// The copies sent that are remembered: more than a device sends without an answer, and room for its newest.
constexpr size_t KEPT_SENT = 8;

/// The fields of a save that spend or earn something once, and so must reach the server once: those of a purchase,
/// a level's result and a claim.
constexpr std::string_view ONCE_ONLY[] = {"SpentPoints", "PrizeStars", "Score", "Bid"};

std::string documentOf(const std::string& serverCopy) {
    return serverCopy.empty() ? "" : ServerCopy::unwrap(serverCopy).value_or("");
}

double starsOf(const std::string& document) {
    const XmlDocument xml(document);
    return xml ? ProgressionDocument::totalStars(xml.root()) : 0;
}

Json toJson(const Form& form) {
    Json object = Json::object();
    for (const auto& [name, value] : form)
        object.set(name, value);
    return object;
}

Form toForm(const Json& object) {
    Form form;
    for (const auto& [name, value] : object.members())
        form.set(name, value.text());
    return form;
}

struct Sent {
    std::string print;
    /// Empty where an earlier build kept only the print.
    std::string copy;
};

struct Play {
    std::string document;
    std::string base;
    std::vector<Sent> sent;
    std::vector<UnconfirmedSave::Held> held;
    bool legacy = false;

    /// An earlier build kept, in place of the base, the fingerprints of the server copies that the document replaced.
    /// The base is then the server's copy when it is one of those, else the document itself, so that the wins are
    /// merged but no count is added twice.
    static std::optional<Play> read(const Json& kept, const std::string& serverCopy) {
        if (!kept["document"].isText())
            return std::nullopt;
        Play play{kept["document"].text(), kept["base"].text()};
        for (const Json& sent : kept["sent"].items())
            play.sent.push_back(sent.isText() ? Sent{sent.text()} : Sent{sent["print"].text(), sent["copy"].text()});
        for (const Json& held : kept["held"].items())
            play.held.push_back({toForm(held["fields"]), held["item"].integer()});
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
        std::vector<Json> copies;
        for (const Sent& one : sent)
            copies.push_back(Json::object({{"print", one.print}, {"copy", one.copy}}));
        std::vector<Json> saves;
        for (const UnconfirmedSave::Held& one : held)
            saves.push_back(Json::object({{"fields", toJson(one.fields)}, {"item", one.item}}));
        Cookie::write(
            memberKey(username),
            Json::object(
                {{"document", document}, {"base", base}, {"sent", Json::array(copies)}, {"held", Json::array(saves)}}));
    }

    bool pending() const { return legacy || document != documentOf(base); }

    /// The copy that `print` names, if the device holds it: the base, or one that it sent, whether or not its answer
    /// arrived. `serverCopy` stands in for a sent copy of which only the print was kept.
    std::optional<std::string> copyOf(const std::string& print, const std::string& serverCopy) const {
        if (print == fingerprintText(base))
            return base;
        for (const Sent& one : sent) {
            if (one.print == print && (!one.copy.empty() || print == fingerprintText(serverCopy)))
                return one.copy.empty() ? serverCopy : one.copy;
        }
        return std::nullopt;
    }

    /// The newest copy that both sides hold: the first of the server's line that the device holds too. The server's
    /// copy may have grown, by others' saves, from one whose answer never came here.
    std::string sharedBase(const std::string& serverCopy, const std::vector<std::string>& chain) const {
        for (const std::string& print : chain) {
            if (auto copy = copyOf(print, serverCopy))
                return *copy;
        }
        return base;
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

UnconfirmedSave::Resumed UnconfirmedSave::resume(const std::string& serverCopy, std::vector<std::string> chain,
                                                 const UserVO& member) {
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
        // A server that names no line names its own copy.
        if (chain.empty())
            chain.push_back(fingerprintText(serverCopy));
        const std::string base = play->sharedBase(serverCopy, chain);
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
    // What is kept is written before what it replaces is forgotten. The copies sent stay known, for one of them may
    // still arrive; the saves held stay held until their answers come.
    Play kept{documentOf(resumed.copy), serverCopy};
    if (play && !play->legacy) {
        kept.sent = std::move(play->sent);
        kept.held = std::move(play->held);
    }
    kept.write(name);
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
    if (sent) {
        const std::string copy = ServerCopy::wrap(document);
        play.sent.push_back({fingerprintText(copy), copy});
        if (play.sent.size() > KEPT_SENT)
            play.sent.erase(play.sent.begin());
    }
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

void UnconfirmedSave::hold(const Form& fields, const UserVO& member, int item) {
    const bool spendsOrEarns = std::any_of(std::begin(ONCE_ONLY), std::end(ONCE_ONLY),
                                           [&](std::string_view name) { return fields.find(name).has_value(); });
    std::optional<Play> play = Play::of(member.username);
    if (!spendsOrEarns || member.username.empty() || !play)
        return;
    // A save that goes again, after a merge or at a connection, is held already.
    const std::string id = fields.get("SaveID");
    if (std::any_of(play->held.begin(), play->held.end(),
                    [&](const Held& held) { return held.fields.get("SaveID") == id; }))
        return;
    Form once;
    for (const auto& [name, value] : fields) {
        if (name != "MembersProfile" && name != "Replaces")
            once.set(name, value);
    }
    play->held.push_back({once, item});
    play->write(member.username);
}

std::optional<UnconfirmedSave::Held> UnconfirmedSave::firstHeld(const UserVO& member) const {
    const std::optional<Play> play = Play::of(member.username);
    if (!play || play->held.empty())
        return std::nullopt;
    return play->held.front();
}

std::optional<UnconfirmedSave::Held> UnconfirmedSave::answered(const std::string& saveId, const UserVO& member) {
    std::optional<Play> play = Play::of(member.username);
    if (!play)
        return std::nullopt;
    const auto found = std::find_if(play->held.begin(), play->held.end(),
                                    [&](const Held& held) { return held.fields.get("SaveID") == saveId; });
    if (found == play->held.end())
        return std::nullopt;
    const Held held = *found;
    play->held.erase(found);
    play->write(member.username);
    return held;
}

std::string UnconfirmedSave::member() const {
    return deviceMember();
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
