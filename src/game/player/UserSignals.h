#pragma once

/// What the player record tells the layers above it. Subscribe through `User::signals()`.

#include "platform/runtime/Signal.h"

namespace vuzido {

/// What led to a connection. Prizes are announced after `Starter` and `Login` only.
enum class ConnectionType { Starter, Login, Register, Quick };

struct UserSignals final {
    // These three are raised only while the home page is the current page.
    /// The member's prize entries have arrived; comes before `connected`.
    Signal<> prizeEntriesArrived;
    Signal<> connected;
    Signal<> loggedOut;

    /// A magic boost was applied: the power meter glows.
    Signal<> powerBoosted;
    /// The account is changing, so cached profile pictures must go.
    Signal<> picturesOutdated;
};

} // namespace vuzido
