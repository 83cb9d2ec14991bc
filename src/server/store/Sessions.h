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
    explicit Sessions(Database& database) : _database(database) {}

    /// Starts a session and gives its id.
    std::string open(Id member, std::int64_t now);
    std::optional<Session> find(const std::string& id);
    void close(const std::string& id);
    void closeAll(Id member);

private:
    Database& _database;
};

} // namespace vuzido::server
