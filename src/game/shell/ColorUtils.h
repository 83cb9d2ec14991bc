/// Colours that depend on something.
#pragma once

#include "game/data/BubbleType.h"
#include "game/data/Colors.h"
#include "platform/display/DisplayObject.h"

namespace vuzido::ColorUtils {

inline constexpr Rgb TXT_BLUE = Colors::DARK_BLUE;

/// The particle colour of a bubble code, opaque and with components from 0 to 1.
inline Color getColorArgb(char code) {
    const auto [red, green, blue] = BubbleType::tint(code);
    return Color::of(static_cast<Rgb>(red << 16 | green << 8 | blue));
}

/// The look of locked things. It replaces any other filter.
inline void applyGrey(DisplayObject& object) {
    object.filter = GreyFilter{};
}

} // namespace vuzido::ColorUtils
