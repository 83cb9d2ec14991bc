/// How the shop reaches the running level without knowing the game page. Outside a level nobody listens.
#pragma once

#include "platform/runtime/Runtime.h"

namespace vuzido {

struct LevelSignals final {
    static LevelSignals& getInstance() { return Runtime::service<LevelSignals>(); }

    /// Holds the board's timed descent for this many milliseconds.
    Signal<int> pauseCompressor;
};

} // namespace vuzido
