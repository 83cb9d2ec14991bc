/// Short pieces of play that, between them, send every request that the game has.
#pragma once

#include "driver/GameDriver.h"

namespace vuzido::soak {

struct Errand {
    using Step = std::function<void(GameDriver&)>;

    const char* name;
    GameOptions options;
    /// Runs on a sound network, in a game that has been launched and has some progress saved.
    Step prepare;
    /// Each is followed by a wait for the network.
    std::vector<Step> steps;
};

const std::vector<Errand>& allErrands();

} // namespace vuzido::soak
