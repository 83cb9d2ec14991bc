/// vuzido: the game in a window, with the local server inside it.

#include "game/app/Main.h"
#include "platform/hosts/desktop/DesktopHost.h"
#include "programs/Launch.h"
#include "programs/desktop/CommandLine.h"
#include "server/LocalServer.h"

#include <fmt/core.h>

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
    std::optional<server::LocalServer> localServer;
    Form parameters;
    if (!given.settings.find("server")) {
        localServer.emplace(serverOptions(given));
        parameters = localServer->clientSettings();
        fmt::print("{}", localServer->founderNotice());
        std::fflush(stdout);
    }
    for (const auto& [name, value] : given.settings) {
        parameters.set(name, value);
    }

    DesktopHost host({.title = "Vuzido Gallant",
                      .icon = "site/icon.png",
                      .filesFolder = given.filesFolder,
                      .dataFolder = given.dataFolder,
                      .device = knownDevices().at(given.device),
                      .needsNetwork = !isLoopbackAddress(parameters.get("server")),
                      .parameters = parameters});
    host.run(launch<Main>);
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
