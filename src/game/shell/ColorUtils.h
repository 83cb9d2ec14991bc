/// Colours that depend on something.
#pragma once

#include "game/data/BubbleType.h"
#include "game/data/Colors.h"
#include "platform/display/DisplayObject.h"

namespace vuzido::ColorUtils {

inline constexpr Rgb TXT_BLUE = Colors::DARK_BLUE;

/// The particle colour of a bubble code, opaque and with components from 0 to 1.
inline Color getColorArgb(char code) {
    Color color;
    BubbleType::setColorArgb(color, code);
    return color;
}

/// The look of locked things. It replaces any other filter.
inline void applyGrey(DisplayObject& object) {
    object.filter = GreyFilter{};
}

} // namespace vuzido::ColorUtils
