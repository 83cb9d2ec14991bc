/// What answers under /api/ and /php/: one function an address.
#pragma once

#include "server/backend/Options.h"
#include "server/store/Store.h"
#include "server/support/Http.h"

namespace vuzido::server {

/// The game's protocol. A refusal is an answer like any other: `{"error": text}`.
Response runProtocol(const Request& request, const Options& options, Store& store);

/// Tells which member's share link the caller's address has followed.
Response runReferralScript(const Request& request, const Options& options, Store& store);

/// Files a progression-loss alert in the data folder. Nothing is sent.
Response runMailScript(const Request& request, const Options& options, Store& store);

/// Replaces the levels document for the editor, and no other file for anyone.
Response runFileScript(const Request& request, const Options& options, Store& store);

} // namespace vuzido::server
