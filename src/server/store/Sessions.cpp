/*
 * Opens, renews and ends logins, storing only the fingerprint of each id. The plain id leaves
 * through `open` and must be given back to `find` or `close`, which hash it again to reach the
 * row.
 */
#include "server/store/Sessions.h"

#include "server/support/Crypto.h"

namespace vuzido::server {

std::string Sessions::open(Id member, std::int64_t now) {
    constexpr size_t ID_DIGITS = 48;
    std::string id = crypto::randomHex(ID_DIGITS);
    _database.run("INSERT INTO sessions (id_hash, member, created, used) VALUES (?1, ?2, ?3, ?3)",
                  {crypto::fingerprint(id), member, now});
    _database.run("DELETE FROM sessions WHERE used <= ?", {now - IDLE_SECONDS});
    // The new session was used at `now`; on a tie the higher rowid wins, so it outlasts older ones
    // used in the same second.
    _database.run("DELETE FROM sessions WHERE member = ?1 AND rowid NOT IN"
                  " (SELECT rowid FROM sessions WHERE member = ?1 ORDER BY used DESC, rowid DESC LIMIT ?2)",
                  {member, PER_MEMBER});
    return id;
}

std::optional<Session> Sessions::find(const std::string& id, std::int64_t now) {
    if (id.empty()) {
        return std::nullopt;
    }
    // One statement both tests the idle limit and records the use. `max` keeps a late call with an
    // earlier time from moving `used` back.
    const auto row = _database.row("UPDATE sessions SET used = max(used, ?2) WHERE id_hash = ?1 AND used > ?2 - ?3"
                                   " RETURNING member, created",
                                   {crypto::fingerprint(id), now, IDLE_SECONDS});
    if (!row) {
        return std::nullopt;
    }
    return Session{id, row->integer(0), row->integer(1)};
}

void Sessions::close(const std::string& id) {
    _database.run("DELETE FROM sessions WHERE id_hash = ?", {crypto::fingerprint(id)});
}

void Sessions::closeAll(Id member) {
    _database.run("DELETE FROM sessions WHERE member = ?", {member});
}

} // namespace vuzido::server
