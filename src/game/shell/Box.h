/// The rounded box that popups and pages are drawn on, in the game's three colourings. Place it by its bounds.
#pragma once

#include "game/data/Colors.h"
#include "platform/display/Shape.h"

namespace vuzido::Box {

struct Look {
    Rgb fill;
    Rgb border;
};

inline constexpr Look CREAM{Colors::LIGHT_YELLOW, Colors::MEDIUM_ORANGE};
inline constexpr Look PLAIN{WHITE, Colors::DARK_BLUE};
inline constexpr Look SKY{Colors::LIGHT_BLUE, Colors::DARK_BLUE};

/// The size is in design units; the box comes with the width factor applied.
Ref<Shape> build(Point size, const Look& look);
/// The same, but narrower where a phone would cut off its border.
Ref<Shape> fitted(Point size, const Look& look);

} // namespace vuzido::Box
