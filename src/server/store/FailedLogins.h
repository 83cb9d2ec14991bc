/// Wrong passwords, counted by whom they were tried for and where they came from, so that guessing stops early.
#pragma once

#include "server/store/Database.h"

namespace vuzido::server {

class FailedLogins final {
public:
    /// This many failures within the window shut a subject out until the oldest of them leaves the window.
    static constexpr std::int64_t LIMIT = 10;
    static constexpr std::int64_t WINDOW_SECONDS = 15 * 60;

    explicit FailedLogins(Database& database) : _database(database) {}

    /// Seconds until `subject` ("member 12", "address 127.0.0.1") may try again; zero when it may now.
    std::int64_t wait(const std::string& subject, std::int64_t now);
    /// Counts a failure, and forgets those that have left the window.
    void add(const std::string& subject, std::int64_t now);

private:
    Database& _database;
};

} // namespace vuzido::server
