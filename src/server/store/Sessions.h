/// Who is logged in. Only a hash of each session id is stored, so a copy of the database opens no account.
#pragma once

#include "server/store/Database.h"

namespace vuzido::server {

struct Session {
    std::string id;
    Id member = 0;
    /// Seconds since the epoch.
    std::int64_t created = 0;
};

class Sessions final {
public:
    /// A session that goes unused for this long has ended.
    static constexpr std::int64_t IDLE_SECONDS = 30 * 24 * 60 * 60;
    /// A member's sessions beyond this many end, the one unused for longest first.
    static constexpr std::int64_t PER_MEMBER = 20;

    explicit Sessions(Database& database) : _database(database) {}

    /// Starts a session and gives its id.
    std::string open(Id member, std::int64_t now);
    /// The session, unless it has ended. Finding it counts as a use.
    std::optional<Session> find(const std::string& id, std::int64_t now);
    void close(const std::string& id);
    void closeAll(Id member);

private:
    Database& _database;
};

} // namespace vuzido::server
