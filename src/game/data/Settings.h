#pragma once

/// All that differs from one deployment to the next: addresses, identifiers, keys and link domains.
/// A program calls `load` once with its host's parameters (flags and environment on the desktop, the hosting page on
/// the web); everything else reads `Settings::current()`. Relative addresses start at the program's own location.

#include "platform/runtime/Url.h"

#include <span>
#include <string>
#include <string_view>

namespace vuzido {

struct Settings final {
    /// A text setting, and the name that it goes by as a parameter.
    struct Parameter {
        std::string_view name;
        std::string Settings::*field;
        std::string_view help;
    };

    /// The parameter that sets `dev`, with "true" or "1".
    static constexpr char DEV_PARAMETER[] = "dev";

    static Settings& current();
    /// Starts from the defaults below and takes every parameter that is set.
    static void load(const Form& given);
    static void reset();
    static std::span<const Parameter> parameters();

    /// Runs the game as a development build.
    bool dev = false;

    // The network

    /// The base address of the server. Ends with "/".
    std::string server = "api/";
    std::string gameId = VUZIDO_GAME_ID;
    /// Signs matching-prize claims. Empty unless the deployment gives one.
    std::string signingKey;
    /// Takes the progression-loss alert. `load` puts it under the server's address unless it is given.
    std::string mailScript = "api/mail.php";
    std::string alertTo = "support@localhost";
    std::string alertFrom = "game@localhost";

    // Links out of the game

    /// A member's page on the network is the sub-domain named by the user name.
    std::string networkDomain = "tarvo.example";
    /// The same for the games site, where share links lead.
    std::string gamesDomain = "localhost";
    std::string gameIcon = "https://tarvo.example/vuzido-gallant/icon.png";
    std::string iosStorePage = "https://ios-store.example/vuzido-gallant";
    std::string androidStorePage = "https://android-store.example/vuzido-gallant";
    std::string tweetPage = "https://twitter.com/intent/tweet";
    std::string feedDialogPage = "https://www.facebook.com/dialog/feed";
    std::string googlePlusPage = "https://plus.google.com/share";
    std::string facebookId = "0";

    // Levels and their editor

    /// Replaces the game's levels document under `Debug::DISTANT_XML`.
    std::string testLevels = "xml/levels.xml";
    std::string editorLevels = "xml/levels.xml";
    std::string fileScript = "php/file_manager.php";
    /// The levels document as the file script knows it.
    std::string levelsFileName = "../xml/levels.xml";
    /// Another server for the editor to work on; empty for its own. Ends with "/".
    std::string editorServer;
    /// The page that "Play this Level" opens.
    std::string testPage = "index.html";

    // Outside log consoles

    std::string consoleChannel = "_vuzidoConsole";
    std::string inspectorChannel = "_vuzidoInspector";
};

} // namespace vuzido
