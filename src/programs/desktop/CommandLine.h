/// The desktop game's flags. Each setting can also come from the environment: --game-id from VUZIDO_GAME_ID.
#pragma once

#include "platform/runtime/Url.h"

namespace vuzido {

struct CommandLine {
    /// Nothing after it has printed the help. Throws one readable line for a wrong argument.
    static std::optional<CommandLine> parse(int argc, char** argv);

    std::string dataFolder;
    std::string filesFolder;
    std::string device = "desktop";
    /// Only those that were given.
    Form settings;
};

} // namespace vuzido
