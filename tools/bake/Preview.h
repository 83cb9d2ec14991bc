/// Contact sheets: textures side by side with their names, for the eye of whoever draws them.
#pragma once

#include "bake/image/Image.h"
#include "bake/svg/Library.h"

namespace vuzido::bake {

struct PreviewOptions {
    std::vector<fs::path> sources;     ///< files, folders or atlas names
    std::vector<std::string> prefixes; ///< if any, only the textures whose name begins with one
    double scale = 1;                  ///< pixels a unit
    int width = 1600;
    int every = 1; ///< of a clip, only every n-th frame
    std::string background = "#5b7ba6";
    bool bare = false; ///< the first texture alone, on transparency
};

Image preview(Library& library, const PreviewOptions& options);

} // namespace vuzido::bake
