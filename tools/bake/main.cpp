/*
 * Parses the command line, then bakes or draws a preview. Exactly one subcommand runs, and all of
 * them write their -o value into the same `output`: a folder for the baking commands, a PNG file
 * for the preview. Failures while working arrive as exceptions, are printed to stderr and give
 * exit code 1.
 */
#include "bake/Baker.h"
#include "bake/Preview.h"
#include "bake/image/Codec.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace vuzido::bake;

namespace {

/// The nearest folder, from the current one upwards, that looks like the project's.
fs::path findRoot() {
    // The loop ends at the file system's root, which has no relative path, without looking for a
    // project there.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / "CMakePresets.json"))
            return folder;
    throw std::runtime_error("run this inside the project, or give --root");
}

// Binds the options to the caller's variables by reference. They are filled in during parsing, so
// they must outlive that, and what they hold beforehand serves as the default.
void describePreview(CLI::App& command, PreviewOptions& options, fs::path& output) {
    command.add_option("sources", options.sources, "Art files, folders or atlas names")->required();
    command.add_option("-o,--output", output, "The PNG to write")->required();
    command.add_option("--only", options.prefixes, "Only textures whose name begins with one of these");
    command.add_option("--scale", options.scale, "Pixels a unit")->check(CLI::Range(0.05, 16.0));
    command.add_option("--width", options.width, "Where rows wrap, in pixels")->check(CLI::PositiveNumber);
    command.add_option("--every", options.every, "Only every n-th frame of a clip")->check(CLI::PositiveNumber);
    command.add_option("--background", options.background, "A colour such as #203050");
    command.add_flag("--bare", options.bare, "The first texture alone, on transparency");
}

Cache openCache(const fs::path& root) {
    const char* folder = std::getenv("VUZIDO_BAKE_CACHE");
    // An empty variable counts as unset.
    return Cache(folder && *folder ? folder : root / "build/bake-cache");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the sources under assets/ into the game's files.");
    app.footer("Work is kept in build/bake-cache, or in the folder that VUZIDO_BAKE_CACHE names.");
    app.require_subcommand(1);
    fs::path root, output;
    app.add_option("--root", root, "The project's folder");
    CLI::App* all = app.add_subcommand("all", "Bakes everything");
    CLI::App* files = app.add_subcommand("files", "Bakes what the game loads as it runs");
    CLI::App* resources = app.add_subcommand("resources", "Bakes what is built into the program");
    for (CLI::App* command : {all, files, resources})
        command->add_option("-o,--output", output, "The folder to bake into, instead of build/assets");
    PreviewOptions previewOptions;
    CLI::App* contactSheet = app.add_subcommand("preview", "Draws a labelled contact sheet");
    describePreview(*contactSheet, previewOptions, output);
    // Returns from main on wrong arguments and after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Made absolute and free of links, so that the paths built from it do not depend on the
        // current folder. A folder that does not exist throws here.
        root = fs::canonical(root.empty() ? findRoot() : root);
        Library library(Project{root});
        Baker baker(library, openCache(root), output.empty() ? root / "build/assets" : output);
        // A subcommand converts to true if it was given; `all` therefore passes both tests below,
        // resources first.
        if (*contactSheet)
            writeFile(output, encodeExactPng(preview(library, previewOptions)));
        if (*all || *resources)
            baker.bakeResources();
        if (*all || *files)
            baker.bakeFiles();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
