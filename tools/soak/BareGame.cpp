/*
 * Reads baked files and starts the game's singletons over on a BareHost, so that one process can
 * do so many times.
 */
#include "soak/BareGame.h"

#include "game/data/LevelsDocument.h"
#include "game/data/Settings.h"
#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Files.h"

namespace vuzido::soak::BareGame {

std::string file(const std::string& path) {
    if (auto content = readFile(VUZIDO_ASSETS_DIR "/" + path)) {
        return *content;
    }
    throw std::runtime_error(path + " has not been baked");
}

void installLevels() {
    // value() throws when the file cannot be read as levels, and nothing is installed then.
    LevelsDocument::read(file("xml/levels.xml")).value().install();
}

void start(BareHost& host) {
    host.restart();
    host.requests.clear();
    enableLogger(false);
    PopManager::getInstance().init(make<Sprite>());
    Server::getInstance().init(Settings::current().gameId);
    User::init();
    // Set ahead of initData, so that the session is known when the progress is loaded.
    User::userVo().sessionID = User::localSID();
    User::initData();
}

} // namespace vuzido::soak::BareGame
