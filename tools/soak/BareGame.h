/// The player's record, its store and the network client, without screens: for runs that need them very often.
#pragma once

#include "support/BareHost.h"

#include <string>

namespace vuzido::soak::BareGame {

/// One of the baked files. Throws when it is not there.
std::string file(const std::string& path);

/// Makes the shipped levels those of this process.
void installLevels();
/// Starts anew on the host's store, and loads the progress from it.
void start(BareHost& host);

} // namespace vuzido::soak::BareGame
