/// vuzido: the game in a window, with the local server inside it.

#include "game/app/Main.h"
#include "platform/hosts/desktop/DesktopHost.h"
#include "programs/Launch.h"
#include "programs/desktop/CommandLine.h"
#include "server/LocalServer.h"

#include <fmt/core.h>
#include <future>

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
    std::optional<server::LocalServer> localServer;
    // Founding a database takes about as long as opening a window, so the two go side by side.
    auto serverSettings = std::async(std::launch::async, [&] {
        if (otherServer) {
            return Form();
        }
        localServer.emplace(serverOptions(given));
        fmt::print("{}", localServer->founderNotice());
        std::fflush(stdout);
        return localServer->clientSettings();
    });
    DesktopHost host({.title = "Vuzido Gallant",
                      .icon = "site/icon.png",
                      .filesFolder = given.filesFolder,
                      .dataFolder = given.dataFolder,
                      .device = knownDevices().at(given.device),
                      .needsNetwork = otherServer && !isLoopbackAddress(*otherServer)});

    Form parameters = serverSettings.get();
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
