/// What must hold of a running game, whatever the player does. Many states are sound for a moment and a dead end when
/// they last, so each has a time that it may take.
#pragma once

#include "driver/GameDriver.h"

#include <map>

namespace vuzido::soak {

class Invariants final {
public:
    /// The texts that may lock the game for good. The last two say in their own way that start-up has given up.
    static bool asksForRelaunch(std::string_view message);

    /// Throws what is broken.
    void check(const GameDriver& game);
    /// For a restart, which sets the clock back.
    void forget() { _since.clear(); }

private:
    std::map<std::string_view, double> _since;
};

} // namespace vuzido::soak
