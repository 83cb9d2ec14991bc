#include "server/store/FailedLogins.h"

namespace vuzido::server {

std::int64_t FailedLogins::wait(const std::string& subject, std::int64_t now) {
    const auto oldest = _database.row("SELECT at FROM failed_logins WHERE subject = ?1 AND at > ?2 - ?3"
                                      " ORDER BY at DESC LIMIT 1 OFFSET ?4",
                                      {subject, now, WINDOW_SECONDS, LIMIT - 1});
    return oldest ? oldest->integer(0) + WINDOW_SECONDS - now : 0;
}

void FailedLogins::add(const std::string& subject, std::int64_t now) {
    _database.run("INSERT INTO failed_logins (subject, at) VALUES (?, ?)", {subject, now});
    _database.run("DELETE FROM failed_logins WHERE at <= ?", {now - WINDOW_SECONDS});
}

} // namespace vuzido::server
