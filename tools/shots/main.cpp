/// Photographs every screen in three sizes.

#include "Shot.h"

#include "platform/runtime/Strings.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/core.h>

namespace vuzido {

namespace {

// The name ends up in the file name, and is what --size is matched against.
struct Screen {
    std::string name;
    DeviceFacts device;
};

struct Request {
    std::string folder;
    std::string only;
    std::string size;
    double density = 1;
    bool check = false;
};

// Builds a new GameDriver for each picture. A standard exception from the stage or from saving is
// reported and becomes false, so that one bad shot does not stop the others.
bool take(const Shot& shot, const Screen& screen, const Request& request) {
    const std::string file = fmt::format("{}/{}_{}.png", request.folder, shot.name, screen.name);
    try {
        // On the web, a guest or a devOnWeb shot gets the development build, and nativeSharing is
        // off. On an installed device dev is off, and nativeSharing follows the shot.
        const bool onWeb = !screen.device.installed;
        GameDriver game({.device = screen.device,
                         .player = shot.player,
                         .dev = onWeb && (shot.devOnWeb || shot.player == Player::Guest),
                         .nativeSharing = shot.nativeSharing && !onWeb});
        // A check still runs the whole stage, with rendering off, so it finds what throws on the
        // way.
        game.host().window().renders = !request.check;
        shot.stage(game);
        game.step(0);
        if (!request.check) {
            game.host().savePng(file, request.density);
            fmt::print("{}\n", file);
        }
        return true;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "shots: {} at {}: {}\n", shot.name, screen.name, problem.what());
        return false;
    }
}

int run(const Request& request) {
    std::error_code problem;
    // create_directories also returns false when the folder is already there, so only the error
    // code tells a failure.
    if (!request.check && !std::filesystem::create_directories(request.folder, problem) && problem) {
        fmt::print(stderr, "shots: cannot make the folder \"{}\": {}\n", request.folder, problem.message());
        return 1;
    }

    const Screen screens[] = {{"768x1024", HeadlessHost::desktop()},
                              {"600x800", HeadlessHost::webPage()},
                              {"640x1136", HeadlessHost::iPhone()}};
    int wanted = 0;
    int taken = 0;
    for (const Shot& shot : ShotList::all()) {
        for (const Screen& screen : screens) {
            if (contains(shot.name, request.only) && contains(screen.name, request.size)) {
                ++wanted;
                taken += take(shot, screen, request) ? 1 : 0;
            }
        }
    }
    fmt::print("{} screens, {} shown\n", wanted, taken);
    // A filter that matches no shot fails as well: 0 wanted gives 1, so a mistyped --only does not
    // pass for a success.
    return wanted > 0 && taken == wanted ? 0 : 1;
}

} // namespace

} // namespace vuzido

int main(int argc, char** argv) {
    vuzido::Request request;
    CLI::App app("Writes a PNG of every page and popup, at 768x1024, 600x800 and 640x1136.", "shots");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("shots: {}\n", error.what()); });
    // Exactly one of the two must be given, so a folder is there whenever pictures are to be
    // written.
    auto* target = app.add_option_group("target")->require_option(1);
    target->add_option("folder", request.folder, "Where the pictures go");
    target->add_flag("--check", request.check, "Only open every screen, to see that none lacks a picture");
    app.add_option("--only", request.only, "Only the screens whose name holds this text");
    app.add_option("--size", request.size, "Only this size")->check(CLI::IsMember({"768x1024", "600x800", "640x1136"}));
    app.add_option("--density", request.density, "Pixels a unit")->check(CLI::Range(0.25, 3.0));
    // The macro returns from main by itself on --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    return vuzido::run(request);
}
