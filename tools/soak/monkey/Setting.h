/// The circumstances of one monkey's game: device, account, network and progress so far.
#pragma once

#include "driver/GameDriver.h"

namespace vuzido::soak {

struct Setting {
    /// Devices and kinds of player take turns, so that a few sessions meet them all. The rest is drawn.
    static Setting draw(int turn, Random& random);

    /// Prepares host and server, and saves the progress so far. `random` must outlive the game.
    void apply(GameDriver& game, Random& random) const;

    std::string deviceName;
    GameOptions options;
    bool veteran = false;
    bool slowNetwork = false;
    bool faultyNetwork = false;
    bool cutScenes = false;
    bool quickPlay = false;
};

} // namespace vuzido::soak
