/*
 * Gives a new Options its defaults from the build's constants and the user's data folder.
 */
#include "server/backend/Options.h"

#include "platform/runtime/Files.h"

#include <ctime>

namespace vuzido::server {

// `now` is a function, so the clock is read at each call, not once here.
Options::Options()
    : dataFolder(userDataFolder() + "/server"),
      levelsFile(VUZIDO_SOURCE_DIR "/assets/xml/levels.xml"), siteFolders{VUZIDO_SOURCE_DIR "/web",
                                                                          VUZIDO_SOURCE_DIR "/build/web/bin",
                                                                          VUZIDO_ASSETS_DIR},
      version(VUZIDO_VERSION), gameId(VUZIDO_GAME_ID), now([] { return std::time(nullptr); }) {}

} // namespace vuzido::server
