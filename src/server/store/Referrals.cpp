/*
 * Keeps at most one referrer for each network address, from the visit until the registration it
 * leads to.
 */
#include "server/store/Referrals.h"

namespace vuzido::server {

void Referrals::recordVisit(const std::string& address, Id referrer) {
    _database.run("REPLACE INTO referrals (address, referrer) VALUES (?, ?)", {address, referrer});
}

std::optional<Id> Referrals::referrerOf(const std::string& address) {
    const auto row = _database.row("SELECT referrer FROM referrals WHERE address = ?", {address});
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

void Referrals::settle(const std::string& address, Id referrer) {
    // The referrer must match too, so a later visit through another member's link is not
    // forgotten.
    _database.run("DELETE FROM referrals WHERE address = ? AND referrer = ?", {address, referrer});
}

} // namespace vuzido::server
