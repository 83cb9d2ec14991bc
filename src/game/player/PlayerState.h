#pragma once

/// Everything that `User` holds in memory, one for each run. Only this folder reaches into it.

#include "game/data/UserVO.h"
#include "game/player/Progress.h"
#include "game/player/UserSignals.h"
#include "platform/runtime/Runtime.h"

#include <string>

namespace vuzido {

struct PlayerState final {
    static PlayerState& current() { return Runtime::service<PlayerState>(); }

    UserVO record;
    Progress progress;
    UserSignals signals;

    int world = 0;
    int scene = 0;
    int level = 0;
    int character = 0;

    bool longerAimHelp = false;
    double powerfillerMultiplier = 1;
    double compressorSpeed = 0;
    std::string treasureBox;
};

} // namespace vuzido
