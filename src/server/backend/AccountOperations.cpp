#include "server/backend/Operations.h"

#include "platform/runtime/Strings.h"
#include "server/support/Refusal.h"
#include "server/support/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace vuzido::server {
namespace {

constexpr size_t DEVICE_ID_LENGTH = 32;

Answer startSession(const Call& call, const Member& member) {
    return {{"sid", call.store.sessions.open(member.id, call.now)}};
}

void assignReferrer(Member& member, const std::optional<Member>& referrer) {
    if (!referrer || referrer->id == member.id) {
        throw Refusal("Referrer's email is incorrect");
    }
    member.referrer = referrer->id;
}

/// A device id opens its account without a password, so a short one, which could be guessed, is refused.
std::string readDeviceId(const Fields& query) {
    std::string id = query.text("DeviceID");
    if (id.size() != DEVICE_ID_LENGTH ||
        !std::all_of(id.begin(), id.end(), [](unsigned char letter) { return std::isalnum(letter); })) {
        Fields::refuse("DeviceID");
    }
    return id;
}

/// A device that registers again gets its account back, with the referrer that it named first.
Answer registerDevice(const Call& call) {
    Members& members = call.store.members;
    const std::string deviceId = readDeviceId(call.query);
    const auto known = members.byDevice(deviceId);
    Member member = known ? *known : members.add();

    const Id firstReferrer = member.referrer;
    assignReferrer(member, members.byName(call.query.text("RefID")));
    if (known) {
        member.referrer = firstReferrer;
    } else {
        member.username = members.freeUsername("");
    }
    if (std::string name = call.query.optionalName("Firstname"); !name.empty()) {
        member.firstName = std::move(name);
    }

    members.update(member);
    members.bindDevice(member.id, deviceId);
    call.store.referrals.settle(call.peer, member.referrer);
    return startSession(call, member);
}

/// The device account that a registration brings along, or else a new one. A stale session must not keep a player
/// from registering, and a full member's session must not let anyone rewrite that member.
Member accountToRegister(const Call& call) {
    if (const auto session = call.store.sessions.find(call.query.optionalText("sid"), call.now)) {
        if (Member member = call.store.members.byId(session->member).value(); member.isDevice()) {
            return member;
        }
    }
    return call.store.members.add();
}

/// The password is hashed before the transaction, so that the hashing holds up no other request.
Answer registerInFull(const Call& call, const std::string& passwordHash) {
    Members& members = call.store.members;
    Member member = accountToRegister(call);

    member.email = trimBlanks(composedText(call.query.text("Email")));
    if (!isEmailAddress(member.email)) {
        throw Refusal("Please enter\na valid email");
    }
    if (members.byName(member.email)) {
        throw Refusal("This email is\nalready registered");
    }
    assignReferrer(member, members.byId(call.query.integer("RefID", 0, INT64_MAX)));
    member.firstName = call.query.name("Firstname");
    member.lastName = call.query.name("Lastname");
    member.username = members.freeUsername(member.email.substr(0, member.email.find('@')));
    member.passwordHash = passwordHash;

    members.update(member);
    // The game shows a new member the welcome points, whatever their device has spent.
    call.store.ledger.addPoints(member.id, std::max<std::int64_t>(Members::WELCOME_POINTS - member.points, 0));
    // The game forgets the device's session at log-out without telling the server.
    call.store.sessions.closeAll(member.id);
    return startSession(call, member);
}

} // namespace

Session Call::session() const {
    if (auto found = store.sessions.find(query.optionalText("sid"), now)) {
        return *found;
    }
    throw Refusal("Your session has ended.\nPlease log in again.");
}

Answer checkReferrer(const Call& call) {
    const auto referrer = call.store.members.byName(call.query.optionalText("RefUsername"));
    if (!referrer) {
        return {{"RefUsernameExists", 0}};
    }
    return {{"RefUsernameExists", 1}, {"RefID", referrer->id}};
}

Answer findReferrerByAddress(const Call& call) {
    if (call.query.text("act") != "get-last-redirected-software-visitor-by-ip") {
        throw Refusal("Unknown operation");
    }
    const auto referrer = call.store.referrals.referrerOf(call.peer);
    if (!referrer) {
        return {{"result", false}};
    }
    return {{"result", true}, {"info", {{"ReferrerUsername", call.store.members.byId(*referrer).value().username}}}};
}

bool hashesPassword(const Form& query) {
    const std::string operation = query.get("fginit2");
    return operation == "login" || (operation == "register" && query.get("RegType") != "quick-reg");
}

Answer registerMember(const Call& call) {
    Answer answer;
    if (call.query.optionalText("RegType") == "quick-reg") {
        call.store.transaction([&] { answer = registerDevice(call); });
    } else {
        const std::string hash = crypto::hashPassword(call.query.text("Password"), passwordCost(call.options));
        call.store.transaction([&] { answer = registerInFull(call, hash); });
    }
    return answer;
}

/// Members are never removed and passwords never change, so the hash read in one transaction still holds after it.
/// Guessing is limited from each address, and for each member from each address, so that a stranger's guesses never
/// shut out the member elsewhere. A try that is refused so is not checked.
Answer logIn(const Call& call) {
    const std::string name = call.query.text("Username");
    const std::string password = call.query.text("Password");
    std::optional<Member> member;
    call.store.transaction([&] { member = call.store.members.byName(name); });
    const bool hasPassword = member && !member->isDevice();

    FailedLogins::Reservation attempt = call.store.failedLogins.reserve(
        {.address = call.peer,
         .target = member ? fmt::format("member {}", member->id) : "name " + toLower(composedText(trim(name)))},
        call.now);
    if (attempt.wait() > 0) {
        const std::int64_t minutes = (attempt.wait() + 59) / 60;
        throw Refusal(
            fmt::format("Too many wrong\npasswords. Try again\nin {} minute{}.", minutes, minutes == 1 ? "" : "s"));
    }
    // A name that nobody has takes as long to refuse as a wrong password, so that the time does not tell members.
    const bool right = hasPassword ? crypto::verifyPassword(password, member->passwordHash)
                                   : crypto::verifyNoPassword(password, passwordCost(call.options));
    attempt.settle(right, call.now);
    if (!right) {
        throw Refusal("Wrong username\nor password");
    }
    Answer answer;
    call.store.transaction([&] { answer = startSession(call, *member); });
    return answer;
}

/// An unknown session is logged out already. Refusing it would leave its player unable to log in again.
Answer logOut(const Call& call) {
    call.store.sessions.close(call.query.optionalText("sid"));
    return {{"result", true}};
}

Answer checkSharing(const Call& call) {
    return call.store.members.byName(call.query.optionalText("Username")).has_value();
}

} // namespace vuzido::server
