/*
 * Reads and writes members, with their progressions and devices. The other lookups only find an id
 * and leave it to `byId` to read the row, so a `Member` is filled from the table in one place.
 * `update` leaves out points and top score, which change by statements of their own, so an older
 * copy of a member cannot overwrite them. Device ids are stored and looked up only as
 * fingerprints.
 */
#include "server/store/Members.h"

#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"
#include "server/support/Crypto.h"
#include "server/support/Text.h"

namespace vuzido::server {
namespace {

constexpr size_t USERNAME_STEM = 24;
constexpr size_t USERNAME_SUFFIX = 6;

} // namespace

std::string Member::publicName() const {
    return firstName.empty() ? username : firstName;
}

std::string Member::fullName() const {
    return lastName.empty() ? publicName() : publicName() + ' ' + lastName;
}

std::optional<Member> Members::byId(Id id) {
    // The columns are read by position below, so the two lists must change together. Email,
    // password hash and referrer may be NULL and then read as empty or zero, which is how
    // `isDevice` recognises a member without a password.
    const auto row = _database.row("SELECT username, email, first_name, last_name, password_hash, referrer, points,"
                                   " top_score FROM members WHERE id = ?",
                                   {id});
    if (!row) {
        return std::nullopt;
    }
    return Member{.id = id,
                  .username = row->text(0),
                  .email = row->text(1),
                  .firstName = row->text(2),
                  .lastName = row->text(3),
                  .passwordHash = row->text(4),
                  .referrer = row->integer(5),
                  .points = row->integer(6),
                  .topScore = row->real(7)};
}

std::optional<Member> Members::byName(const std::string& name) {
    // Names are stored composed, but for an address from before that, which stays as it came when another member
    // has its composed form: it is found as it is sent.
    const std::string sent(trim(name));
    // Both columns are declared NOCASE, which makes the match ignore the case of ASCII letters
    // without any work here.
    auto row = _database.row("SELECT id FROM members WHERE username = ?1 OR email = ?1", {sent});
    // The composed form is tried only after the text as sent has found nobody, so an exact match
    // wins over the address of another member.
    if (const std::string composed = composedText(sent); !row && composed != sent) {
        row = _database.row("SELECT id FROM members WHERE email = ?", {composed});
    }
    return row ? byId(row->integer(0)) : std::nullopt;
}

std::optional<Member> Members::byDevice(const std::string& deviceId) {
    const auto row = _database.row("SELECT id FROM members WHERE device_hash = ?", {crypto::fingerprint(deviceId)});
    return row ? byId(row->integer(0)) : std::nullopt;
}

std::optional<Member> Members::founder() {
    // An aggregate gives one row even for an empty table; its NULL then reads as id 0, for which
    // no member is found.
    return byId(_database.row("SELECT min(id) FROM members")->integer(0));
}

Member Members::add() {
    // The other columns stay NULL. Unique columns accept many NULLs, so any number of members can
    // wait for a name.
    const auto row = _database.row("INSERT INTO members (points) VALUES (?) RETURNING id", {WELCOME_POINTS});
    return {.id = row->integer(0), .points = WELCOME_POINTS};
}

void Members::update(const Member& member) {
    // Empty values become NULL for a reason: a second empty email would break the unique column,
    // and a referrer of 0 would point to no member and break the foreign key. Points and score are
    // not written, even if the caller changed them.
    _database.run("UPDATE members SET username = ?, email = nullif(?, ''), first_name = ?, last_name = ?,"
                  " password_hash = nullif(?, ''), referrer = nullif(?, 0) WHERE id = ?",
                  {member.username, member.email, member.firstName, member.lastName, member.passwordHash,
                   member.referrer, member.id});
    // Once there is a password, the device hash is cleared, and `byDevice` no longer finds this
    // member.
    if (!member.isDevice()) {
        _database.run("UPDATE members SET device_hash = NULL WHERE id = ?", {member.id});
    }
}

void Members::bindDevice(Id member, const std::string& deviceId) {
    // The hash is unique among members, so binding a device that another member still holds
    // throws.
    _database.run("UPDATE members SET device_hash = ? WHERE id = ?", {crypto::fingerprint(deviceId), member});
}

// Nothing is reserved here: the name becomes taken only when `update` stores it, so both calls
// belong in one transaction.
std::string Members::freeUsername(const std::string& wish) {
    std::string stem = toLower(wish);
    // Each letter is tested as a label of its own, and those that fail are dropped rather than
    // replaced.
    std::erase_if(stem, [](char letter) { return !Url::isDomainLabel({&letter, 1}); });
    stem = stem.substr(0, USERNAME_STEM);
    if (!stem.empty() && !byName(stem)) {
        return stem;
    }

    std::string name;
    // A taken or empty stem gets a random suffix, drawn again until nobody has the result.
    // `byName` also compares email addresses, so a name equal to one of those is passed over too.
    do {
        name = (stem.empty() ? "player" : stem) + '-' + crypto::randomHex(USERNAME_SUFFIX);
    } while (byName(name));
    return name;
}

std::string Members::progression(Id member) {
    const auto row = _database.row("SELECT document FROM progressions WHERE member = ?", {member});
    return row ? row->text(0) : "";
}

void Members::setProgression(Id member, const std::string& document, bool continues) {
    // The new copy's fingerprint goes first, followed by the old chain while there is room: a full
    // chain of 16 keeps its newest 15 and loses its oldest. The old chain must be read before the
    // REPLACE below, which removes the row that holds it.
    std::vector<std::string> chain{fingerprintText(document)};
    if (continues) {
        for (std::string& print : progressionChain(member)) {
            if (chain.size() < CHAIN_LENGTH) {
                chain.push_back(std::move(print));
            }
        }
    }
    _database.run("REPLACE INTO progressions (member, document, chain) VALUES (?, ?, ?)",
                  {member, document, join(chain, ",")});
}

std::vector<std::string> Members::progressionChain(Id member) {
    const auto row = _database.row("SELECT chain, document FROM progressions WHERE member = ?", {member});
    if (!row) {
        return {};
    }
    // A copy kept before the server kept chains begins its own.
    const std::string chain = row->text(0);
    return chain.empty() ? std::vector<std::string>{fingerprintText(row->text(1))} : split(chain, ',');
}

void Members::recordScore(Id member, double score) {
    // The two-argument `max` keeps the better score, so a lower one arriving later changes
    // nothing.
    _database.run("UPDATE members SET top_score = max(top_score, ?) WHERE id = ?", {score, member});
}

void Members::recordDevice(Id member, const std::string& deviceId, const DeviceFacts& facts) {
    // The key is member and device together: a known device has its facts replaced, while another
    // device of the same member gets its own row.
    _database.run("REPLACE INTO devices (member, device_hash, system, form, hardware) VALUES (?, ?, ?, ?, ?)",
                  {member, crypto::fingerprint(deviceId), facts.system, facts.form, facts.hardware});
}

} // namespace vuzido::server
