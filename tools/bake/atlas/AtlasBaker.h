/// Draws, trims, pads and packs an atlas's textures into one picture, and describes it:
///
///     <atlas image="common.png">
///       <texture name x y width height [offsetX offsetY frameWidth frameHeight] density/>
///
/// All is in pixels. The offset is where the trimmed rectangle lies in its frame; the density is pixels a unit.
#pragma once

#include "bake/atlas/AtlasPlan.h"
#include "bake/atlas/Drawing.h"

namespace vuzido::bake {

struct BakedAtlas {
    std::string pictureName;
    std::string picture;
    std::string description;
};

BakedAtlas bakeAtlas(const AtlasPlan& plan, const std::vector<Drawing>& drawings, const Cache& cache);

} // namespace vuzido::bake
