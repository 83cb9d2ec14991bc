#include "server/store/Sessions.h"

#include "server/support/Crypto.h"

namespace vuzido::server {

std::string Sessions::open(Id member, std::int64_t now) {
    constexpr size_t ID_DIGITS = 48;
    std::string id = crypto::randomHex(ID_DIGITS);
    _database.run("INSERT INTO sessions (id_hash, member, created) VALUES (?, ?, ?)",
                  {crypto::fingerprint(id), member, now});
    return id;
}

std::optional<Session> Sessions::find(const std::string& id) {
    const auto row = _database.row("SELECT member, created FROM sessions WHERE id_hash = ?", {crypto::fingerprint(id)});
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
