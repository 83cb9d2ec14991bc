/*
 * Holds the current settings and fills them from a table that pairs each parameter name with a
 * field. `load` builds a new set apart from the current one: defaults first, then the given
 * values, then the values derived from them. It hands the channel names to the loggers and
 * replaces the current settings last.
 */
#include "game/data/Settings.h"

#include "platform/logger/outputs/DesktopConsoleLogger.h"
#include "platform/logger/outputs/InspectorLogger.h"

namespace vuzido {
namespace {

// A new text setting needs a field and an entry here; `load` and `parameters` both work from this
// table. `dev` is a flag, not a text, so `load` reads it separately.
constexpr Settings::Parameter PARAMETERS[] = {
    {"server", &Settings::server, "The base address of the network server"},
    {"game-id", &Settings::gameId, "The game's identifier at that server"},
    {"signing-key", &Settings::signingKey, "The key that signs matching-prize claims"},
    {"mail-script", &Settings::mailScript, "The address that takes progression-loss alerts"},
    {"alert-to", &Settings::alertTo, "The recipient of those alerts"},
    {"alert-from", &Settings::alertFrom, "The sender of those alerts"},
    {"network-domain", &Settings::networkDomain, "The domain of the network's web site"},
    {"games-domain", &Settings::gamesDomain, "The domain of share links"},
    {"game-icon", &Settings::gameIcon, "The address of the icon shown in shared posts"},
    {"ios-store-page", &Settings::iosStorePage, "The game's page in the iOS store"},
    {"android-store-page", &Settings::androidStorePage, "The game's page in the Android store"},
    {"tweet-page", &Settings::tweetPage, "The page that composes a tweet"},
    {"feed-dialog-page", &Settings::feedDialogPage, "Facebook's feed dialog"},
    {"google-plus-page", &Settings::googlePlusPage, "The Google+ share page"},
    {"facebook-id", &Settings::facebookId, "The game's application id on Facebook"},
    {"test-levels", &Settings::testLevels, "The levels document of the test server"},
    {"editor-levels", &Settings::editorLevels, "The levels document that the editor reads"},
    {"file-script", &Settings::fileScript, "The script that the editor saves through"},
    {"levels-file-name", &Settings::levelsFileName, "The file name that the editor saves under"},
    {"editor-server", &Settings::editorServer, "Another server for the editor to work on"},
    {"test-page", &Settings::testPage, "The page in which the editor plays a level"},
    {"console-channel", &Settings::consoleChannel, "The channel name of the desktop log console"},
    {"inspector-channel", &Settings::inspectorChannel, "The channel name of the inspector console"},
};

void endWithSlash(std::string& address) {
    // An empty address stays empty, since for `editorServer` that means the editor's own server.
    if (!address.empty() && address.back() != '/') {
        address += '/';
    }
}

} // namespace

Settings& Settings::current() {
    // `load` and `reset` assign to this one object, so references to it stay valid, but views of
    // its strings may not.
    static Settings settings;
    return settings;
}

void Settings::load(const Form& given) {
    // Starting from a new object keeps values of an earlier `load` from carrying over.
    Settings settings;
    // The default is removed so that an empty field later shows that no address was given.
    settings.mailScript.clear();
    for (const Parameter& parameter : PARAMETERS) {
        // An empty value counts as not given, so a parameter cannot blank out a default.
        if (std::string value = given.get(parameter.name); !value.empty()) {
            settings.*parameter.field = std::move(value);
        }
    }

    const std::string dev = given.get(DEV_PARAMETER);
    settings.dev = dev == "true" || dev == "1";
    // Must come before the mail address is built: "game/api" becomes "game/api/", which then gives
    // "game/api/mail.php".
    endWithSlash(settings.server);
    endWithSlash(settings.editorServer);
    if (settings.mailScript.empty()) {
        settings.mailScript = settings.server + "mail.php";
    }
    DesktopConsoleLogger::channel = settings.consoleChannel;
    InspectorLogger::channel = settings.inspectorChannel;
    // Comes last because the move empties the local strings that the loggers copy from.
    current() = std::move(settings);
}

void Settings::reset() {
    current() = {};
}

std::span<const Settings::Parameter> Settings::parameters() {
    return PARAMETERS;
}

} // namespace vuzido
