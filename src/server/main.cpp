/// vuzido-server: the local server alone, and the command that grants a member points or a prize.

#include "server/LocalServer.h"
#include "server/backend/Backend.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace vuzido::server {
namespace {

// Options alone defaults to port 0, any free one. `run` sets this before the options are
// described, so that the help shows 8080 as the default.
constexpr int DEFAULT_PORT = 8080;

// Filled by the parser and read by `give`. Zero points or gems mean that the option was not given,
// which holds because the parser accepts no amount below 1.
struct Grant {
    std::string member;
    int points = 0;
    int gems = 0;
    std::string physical;
    std::string image = "site/prize.png";
    std::string from;
};

// Binds each flag to a field of `options`, which must outlive the parsing. A field keeps its value
// when its flag is absent, so defaults have to be set before this call. For the two with an
// environment name, the flag wins over the variable.
void describeServing(CLI::App& app, Options& options) {
    app.add_option("--port", options.port, "The port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    app.add_option(
        "--host-name", options.hostName,
        "The name by which other machines reach the server and its share links; it answers only its own names");
    app.add_option("--data", options.dataFolder, "The folder that holds the database")->capture_default_str();
    app.add_option("--levels", options.levelsFile, "The levels document to serve, which the editor replaces")
        ->check(CLI::ExistingFile);
    app.add_option("--game-id", options.gameId, "The game identifier: 32 hexadecimal digits")
        ->envname("VUZIDO_GAME_ID");
    app.add_option("--signing-key", options.signingKey,
                   "The key of matching-prize claims; by default, a kept random one")
        ->envname("VUZIDO_SIGNING_KEY");
    app.add_option("--founder", options.founder, "The user name of a new database's first member")
        ->capture_default_str();
}

// Returns the subcommand so that `run` can ask after parsing whether it was used.
CLI::App* describeGranting(CLI::App& app, Grant& grant) {
    CLI::App* command =
        app.add_subcommand("grant", "Give a member social points or a prize; the server may be running");
    // Falling through hands options that the subcommand does not know to the main command, so
    // `grant --data DIR` works with the flag after the word.
    command->fallthrough()->footer("--data DIR names the server's data folder.");
    command->add_option("member", grant.member, "An e-mail address or a user name")->required();

    // Exactly one option of the group must be given: none or two fail the parsing, so `give` never
    // has to choose between gifts.
    CLI::App* gift = command->add_option_group("Gift")->require_option(1);
    const CLI::Range positive(1, INT32_MAX);
    CLI::Option* points = gift->add_option("--points", grant.points, "Social points")->check(positive);
    gift->add_option("--gems", grant.gems, "A prize of gems")->check(positive);
    CLI::Option* physical = gift->add_option("--physical", grant.physical, "A physical prize, by its title");

    // Refused without --physical, as the other gifts carry no picture.
    command->add_option("--image", grant.image, "The address of the physical prize's picture")
        ->needs(physical)
        ->capture_default_str();
    // Allowed with gems or a physical prize; a grant of points has nowhere to put a friend's name.
    command->add_option("--from", grant.from, "The friend who won it too, which makes it a matching prize")
        ->excludes(points);
    return command;
}

void give(const Options& options, const Grant& grant) {
    // Checked before the Backend is built, so that a mistyped folder ends in an error and not in a
    // grant to the wrong place.
    if (!std::filesystem::exists(std::filesystem::path(options.dataFolder) / Store::FILE_NAME)) {
        throw std::runtime_error("no server keeps its data in " + options.dataFolder);
    }
    Backend backend(options);
    if (grant.points > 0) {
        backend.grantPoints(grant.member, grant.points);
    } else if (grant.gems > 0) {
        backend.grantPrize(grant.member, {.type = "gems", .prize = std::to_string(grant.gems), .from = grant.from});
    } else {
        // Points and gems are both 0 here, which leaves --physical as the one gift that the parser
        // let through.
        backend.grantPrize(grant.member, {"physical", grant.physical, grant.image, grant.from});
    }
    fmt::print("Granted. {} will see it at the next start of the game.\n", grant.member);
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that these signals reach `sigwait` and nothing else.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(options);
    fmt::print("{}Serving Vuzido Gallant at {}\n", server.founderNotice(), server.address());
    // Output to a pipe or a file is buffered, and the wait below may last for days: without the
    // flush, whoever started the server would not see its address.
    std::fflush(stdout);

    int received = 0;
    // Sleeps until the first of the two signals. Returning then destroys `server`, so it ends by
    // its destructor and not by the signal's default action.
    sigwait(&stopSignals, &received);
}

int run(int argc, char** argv) {
    Options options;
    options.port = DEFAULT_PORT;
    Grant grant;

    CLI::App app("The local server of Vuzido Gallant: accounts, saved games, and the web game with its tools.",
                 "vuzido-server");
    describeServing(app, options);
    const CLI::App* granting = describeGranting(app, grant);
    try {
        app.parse(argc, argv);
        if (granting->parsed()) {
            give(options, grant);
        } else {
            serve(options);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. It is caught ahead of the general case,
        // from which it derives, so that it prints the help and exits with 0.
        return app.exit(help);
    } catch (const std::exception& failure) {
        // Errors in the arguments end here as well as failures of the grant or the server.
        fmt::print(stderr, "vuzido-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace vuzido::server

int main(int argc, char** argv) {
    return vuzido::server::run(argc, argv);
}
