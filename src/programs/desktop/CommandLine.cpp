/*
 * Turns the arguments and environment variables into a CommandLine. Options are first described to
 * CLI11, bound to fields of the result or to callbacks that fill its settings; parsing then writes
 * through those bindings. An argument takes precedence over its variable.
 */
#include "programs/desktop/CommandLine.h"

#include "game/data/Settings.h"
#include "platform/hosts/desktop/DesktopDevice.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <CLI/CLI.hpp>

namespace vuzido {

namespace {

std::string variableOf(const std::string& name) {
    return "VUZIDO_" + toUpper(replaceAll(name, "-", "_"));
}

void describeSettings(CLI::App& app, Form& settings) {
    for (const Settings::Parameter& parameter : Settings::parameters()) {
        const std::string name(parameter.name);
        // The callback runs during parsing, after this loop has ended, so it copies the name; the
        // settings it refers to must still be alive then.
        const auto keep = [&settings, name](const std::string& value) { settings.set(name, value); };
        app.add_option_function<std::string>("--" + name, keep, std::string(parameter.help))
            ->envname(variableOf(name))
            ->group("Settings");
    }
    const auto checkAddress = [](const std::string& address) {
        // CLI11 takes an empty text from a check as acceptance, and any other as the error.
        return std::string(Url::isWeb(address) ? "" : "not an http or https address");
    };
    app.get_option("--server")->check(checkAddress)->type_name("URL");
}

} // namespace

std::optional<CommandLine> CommandLine::parse(int argc, char** argv) {
    // The defaults are filled in before the options are added, since capture_default_str() copies
    // the current values into the help.
    CommandLine given{.dataFolder = userDataFolder(), .filesFolder = VUZIDO_ASSETS_DIR};
    bool dev = false;

    CLI::App app("Vuzido Gallant. It brings a server of its own, unless --server names another.", "vuzido");
    app.add_option("--data", given.dataFolder, "The folder for the saved game and the server's data")
        ->type_name("DIR")
        ->envname(variableOf("data"))
        ->capture_default_str();
    app.add_option("--files", given.filesFolder, "The folder of the baked pictures, sounds and levels")
        ->type_name("DIR")
        ->envname(variableOf("files"))
        ->check(CLI::ExistingDirectory.description(""))
        ->capture_default_str();
    app.add_option("--device", given.device, "Take that device's screen and facts")
        ->check(CLI::IsMember(knownDevices()))
        ->envname(variableOf("device"));
    app.add_flag("--dev", dev, "Run as a development build")->envname(variableOf(Settings::DEV_PARAMETER));
    describeSettings(app, given.settings);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Prints the help. Other parse errors are not caught here and reach the caller.
        app.exit(help);
        return std::nullopt;
    }
    // Set only when the flag was on, so that settings holds nothing that was not given.
    if (dev) {
        given.settings.set(Settings::DEV_PARAMETER, "true");
    }
    return given;
}

} // namespace vuzido
