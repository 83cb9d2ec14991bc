#include "server/backend/Options.h"

#include <cstdlib>
#include <ctime>

namespace vuzido::server {
namespace {

std::string userDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share";
}

} // namespace

Options::Options()
    : dataFolder(userDataFolder() + "/vuzido-gallant/server"),
      levelsFile(VUZIDO_SOURCE_DIR "/assets/xml/levels.xml"), siteFolders{VUZIDO_SOURCE_DIR "/web",
                                                                          VUZIDO_SOURCE_DIR "/build/web/bin",
                                                                          VUZIDO_ASSETS_DIR},
      version(VUZIDO_VERSION), gameId(VUZIDO_GAME_ID), now([] { return std::time(nullptr); }) {}

} // namespace vuzido::server
