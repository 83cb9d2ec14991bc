/// Visits to members' share links, by the visitor's network address: how a game that starts for the first time learns
/// who sent its player.
#pragma once

#include "server/store/Database.h"

namespace vuzido::server {

class Referrals final {
public:
    explicit Referrals(Database& database) : _database(database) {}

    void recordVisit(const std::string& address, Id referrer);
    /// The member whose link that address followed last.
    std::optional<Id> referrerOf(const std::string& address);
    /// Forgets a visit that has led to a registration, so that it does not sign the player up again after a log-out.
    void settle(const std::string& address, Id referrer);

private:
    Database& _database;
};

} // namespace vuzido::server
