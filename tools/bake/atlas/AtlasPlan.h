/// Which atlases there are, where their sources lie and where the game looks for them.
#pragma once

#include "bake/Project.h"
#include "bake/image/Codec.h"

namespace vuzido::bake {

struct AtlasPlan {
    std::string name;
    fs::path sources;
    fs::path folder; ///< below the baked assets
    double density;  ///< pixels a unit, for textures that name none
    Format format;
};

std::vector<AtlasPlan> planAtlases(const Project& project);

} // namespace vuzido::bake
