/// Where the baker finds its sources, below the project's root folder.
#pragma once

#include "bake/support/Files.h"

#include <array>

namespace vuzido::bake {

struct FontFile {
    std::string_view family;   ///< as art sources name it
    std::string_view resource; ///< its file name among the built-in resources
    fs::path path;
};

struct Project {
    fs::path root;

    fs::path assets() const { return root / "assets"; }
    fs::path art() const { return assets() / "art"; }
    fs::path props() const { return root / "node_modules/@iconify-json/noto/icons.json"; }

    std::array<FontFile, 4> fonts() const {
        const fs::path packages = root / "node_modules/@expo-google-fonts";
        const fs::path liberation = VUZIDO_LIBERATION_DIR;
        return {{
            {"Lilita One", "LilitaOne.ttf", packages / "lilita-one/400Regular/LilitaOne_400Regular.ttf"},
            {"Luckiest Guy", "LuckiestGuy.ttf", packages / "luckiest-guy/400Regular/LuckiestGuy_400Regular.ttf"},
            {"Sans", "Sans.ttf", liberation / "LiberationSans-Regular.ttf"},
            {"Sans Bold", "SansBold.ttf", liberation / "LiberationSans-Bold.ttf"},
        }};
    }
};

} // namespace vuzido::bake
