/// vuzido: the game in a window, with the local server inside it.

#include "game/app/Main.h"
#include "platform/hosts/desktop/DesktopHost.h"
#include "programs/Launch.h"
#include "programs/desktop/CommandLine.h"
#include "server/LocalServer.h"

#include <fmt/core.h>
#include <optional>

namespace vuzido {

namespace {

server::Options serverOptions(const CommandLine& given) {
    server::Options options;
    options.dataFolder = given.dataFolder + "/server";
    options.gameId = given.settings.find("game-id").value_or(options.gameId);
    options.signingKey = given.settings.get("signing-key");
    return options;
}

void play(const CommandLine& given) {
    const auto otherServer = given.settings.find("server");
    // The display and the sound come up before any second thread: starting them may fork (D-Bus's autolaunch, for
    // one), and a child forked while another thread holds a lock, the allocator's say, waits on it for ever.
    DesktopHost host({.title = "Vuzido Gallant",
                      .icon = "site/icon.png",
                      .filesFolder = given.filesFolder,
                      .dataFolder = given.dataFolder,
                      .device = knownDevices().at(given.device),
                      .needsNetwork = otherServer && !isLoopbackAddress(*otherServer)});

    std::optional<server::LocalServer> localServer;
    Form parameters;
    if (!otherServer) {
        localServer.emplace(serverOptions(given));
        fmt::print("{}", localServer->founderNotice());
        std::fflush(stdout);
        parameters = localServer->clientSettings();
    }
    for (const auto& [name, value] : given.settings) {
        parameters.set(name, value);
    }
    host.run(launch<Main>, std::move(parameters));
}

} // namespace

} // namespace vuzido

int main(int argc, char** argv) {
    try {
        if (const auto given = vuzido::CommandLine::parse(argc, argv)) {
            vuzido::play(*given);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vuzido: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
