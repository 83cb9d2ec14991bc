/// Which pages and popups the monkey has had its hands on.
#pragma once

#include "driver/GameDriver.h"
#include "soak/Job.h"

namespace vuzido::soak::Coverage {

/// Gives every screen that the running game has registered a count, so that one never reached shows.
void listScreens(Tally& tally);
/// Counts one input for the screen on top.
void note(const GameDriver& game, Tally& tally);
/// Adds how many screens there are and how many were reached, if the monkey has run.
void summarise(Tally& tally);

} // namespace vuzido::soak::Coverage
