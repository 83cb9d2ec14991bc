/// The operations of the game's protocol (docs/protocol.md). Each either returns its answer or throws a `Refusal`. All
/// run inside a transaction but those that hash a password, which take the store only before and after the hashing.
#pragma once

#include "server/backend/Options.h"
#include "server/store/Store.h"
#include "server/support/Crypto.h"
#include "server/support/Fields.h"

#include <nlohmann/json_fwd.hpp>

namespace vuzido::server {

/// One request to the protocol, with all that an operation needs to answer it.
struct Call {
    const Options& options;
    Store& store;
    Fields query;
    Fields form;
    std::string peer;
    std::int64_t now = 0;

    /// The session that `sid` names. Refuses the call alike when `sid` is missing and when its session has ended.
    Session session() const;
};

using Answer = nlohmann::json;

inline crypto::Cost passwordCost(const Options& options) {
    return options.throwaway ? crypto::Cost::Token : crypto::Cost::Full;
}

// AccountOperations.cpp
/// Whether the operation that `query` names hashes a password, and so waits for a turn on the hashing queue. It reads
/// the fields as they came and checks none: that is the operation's own work, on a thread that may refuse it.
bool hashesPassword(const Form& query);
Answer checkReferrer(const Call& call);
Answer findReferrerByAddress(const Call& call);
/// Outside a transaction.
Answer registerMember(const Call& call);
/// Outside a transaction.
Answer logIn(const Call& call);
Answer logOut(const Call& call);
Answer checkSharing(const Call& call);

// GameOperations.cpp
Answer getVersion(const Call& call);
Answer getData(const Call& call);
Answer saveData(const Call& call);
Answer setDeviceData(const Call& call);

} // namespace vuzido::server
