/// Uniform scaling of a display object by the screen's factors.
#pragma once

#include "game/shell/ST.h"

namespace vuzido::Scale {

using ST::ash;
using ST::asw;

/// The usual way to size a picture. `atlasMultiplier` is false for one that does not come from an atlas.
inline void basedOnWidth(DisplayObject& object, double multiplier = 1, bool atlasMultiplier = true) {
    object.setScale((atlasMultiplier ? ST::scaleW() : asw()) * multiplier);
}

inline void basedOnHeight(DisplayObject& object, double multiplier = 1, bool atlasMultiplier = true) {
    object.setScale((atlasMultiplier ? ST::scaleH() : ash()) * multiplier);
}

/// Fits an object that is not yet scaled into a box, enlarging it if need be.
inline void scaleClip(DisplayObject& object, double maxWidth, double maxHeight) {
    if (const Rect shown = object.bounds(); !shown.empty()) {
        object.setScale(std::min(maxWidth / shown.width, maxHeight / shown.height));
    }
}

} // namespace vuzido::Scale
