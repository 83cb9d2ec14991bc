/// Which atlases there are, where their sources lie and where the game looks for them.
#pragma once

#include "bake/Project.h"

namespace vuzido::bake {

struct AtlasPlan {
    std::string name;
    fs::path sources;
    fs::path folder; ///< below the baked assets
    double density;  ///< pixels a unit, for textures that name none
    bool opaque;     ///< backdrops only, and so a JPEG
};

std::vector<AtlasPlan> planAtlases(const Project& project);

} // namespace vuzido::bake
