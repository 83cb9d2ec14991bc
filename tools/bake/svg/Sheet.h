/// Reads an art source, a single picture or a sheet of many, into the list of its textures.
#pragma once

#include "bake/svg/Walker.h"

namespace vuzido::bake {

/// One texture, or one frame of a clip, not yet drawn.
struct TextureSource {
    std::string name;
    double width = 0, height = 0; ///< in units
    double density = 0;           ///< pixels a unit; 0 leaves it to the atlas
    double time = 0;
    bool loops = true;
    pugi::xml_node node;
    Scope scope;
    std::shared_ptr<const Declarations> declarations;
    std::shared_ptr<const Definitions> definitions;
};

/// The textures of a file, named from the folder `base`.
std::vector<TextureSource> readSheet(Library& library, const fs::path& file, const fs::path& base);

/// The textures of every source below a folder, in name order. Throws if two have one name.
std::vector<TextureSource> readFolder(Library& library, const fs::path& folder, const fs::path& base);

} // namespace vuzido::bake
