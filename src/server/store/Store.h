/// All that the server remembers, in one SQLite file of the data folder. Use the tables inside `transaction`. The
/// wrong passwords of late are kept apart, in memory, and may be used at any time.
#pragma once

#include "server/store/FailedLogins.h"
#include "server/store/Ledger.h"
#include "server/store/Members.h"
#include "server/store/Referrals.h"
#include "server/store/Sessions.h"

#include <mutex>

namespace vuzido::server {

class Store final {
    Database _database;
    std::mutex _mutex;

public:
    static constexpr const char* FILE_NAME = "server.sqlite";

    /// Makes the folder and the database when they are missing. With `durable`, a transaction that has returned
    /// survives a power cut.
    Store(const std::string& folder, bool durable);

    /// Runs `work` alone, from any thread, and keeps all of its changes or none.
    void transaction(const std::function<void()>& work);

    Members members{_database};
    Sessions sessions{_database};
    Ledger ledger{_database};
    Referrals referrals{_database};
    FailedLogins failedLogins;

private:
    void composeNames();
};

} // namespace vuzido::server
