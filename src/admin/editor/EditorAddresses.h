/// Where the editor reads the levels document and where it saves it: its own server, or the one that the setting
/// `editorServer` names, on which it works on a draft beside the game's document.
#pragma once

#include "game/data/Settings.h"

namespace vuzido::admin {

struct EditorAddresses {
    bool local = false; ///< The editor runs apart from the server that it works on.
    std::string document;
    std::string fileScript;
    std::string fileName;

    static EditorAddresses current() {
        const Settings& settings = Settings::current();
        if (settings.editorServer.empty())
            return {false, settings.editorLevels, settings.fileScript, settings.levelsFileName};
        const std::string draft = settings.editorServer + "xml/new-levels.xml";
        return {true, draft, settings.editorServer + "php/file_manager.php", draft};
    }
};

} // namespace vuzido::admin
