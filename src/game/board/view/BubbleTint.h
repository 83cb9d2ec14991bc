/// The colour of the sparks, droplets and dots that belong to a bubble.
#pragma once

#include "game/shell/ColorUtils.h"

namespace vuzido {

/// The code's own colour with a share of white in it. Pure, it looks harsh, and blue is lost against a dark backdrop.
inline Color bubbleTint(char code, float white = 0.4F) {
    const Color pure = ColorUtils::getColorArgb(code);
    const auto lighten = [white](float channel) { return channel + white * (1 - channel); };
    return {lighten(pure.red), lighten(pure.green), lighten(pure.blue)};
}

} // namespace vuzido
