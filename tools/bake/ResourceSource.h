/// Writes files as a C++ source that defines `Embed::files()` of game/shell/Embed.h.
#pragma once

#include <string>
#include <vector>

namespace vuzido::bake {

struct BakedResource {
    std::string name;
    std::string bytes;
    double density = 1;
    std::string extension = {}; ///< of a picture, whose name does not tell its format
};

std::string resourceSource(const std::vector<BakedResource>& resources);

} // namespace vuzido::bake
