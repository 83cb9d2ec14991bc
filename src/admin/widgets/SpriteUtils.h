/// Small helpers on sprites, for both tools.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido::admin::SpriteUtils {

/// A sprite that holds one filled rectangle at its origin.
Ref<Sprite> makeRectangle(Rgb color, double width, double height, double opacity = 1);

/// Removes every child, the first one first.
void clear(Sprite& sprite);

/// Shows the hand cursor over `target`, and calls back when a press that began on it is released on it.
void onClick(DisplayObject& target, const Owner& owner, Callback callback);

} // namespace vuzido::admin::SpriteUtils
