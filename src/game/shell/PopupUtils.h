/// The rounded, outlined box that most popups are drawn on.
#pragma once

#include "platform/display/Shape.h"

namespace vuzido::PopupUtils {

/// `width`, `height` and `radius` are pixels, `radius` being the width of a corner's circle; `borderSize` is in design
/// units. The outline is centred on the box's edge. Place the box by its bounds (see Layout.h).
Ref<Shape> build(double width, double height, Rgb bgColor, Rgb borderColor, double bgAlpha = 0.6, double radius = 30,
                 double borderSize = 8);

} // namespace vuzido::PopupUtils
