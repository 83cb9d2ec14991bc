#include "game/shell/PopupUtils.h"

#include "game/shell/ST.h"

#include <cmath>

namespace vuzido {

Ref<Shape> PopupUtils::build(double width, double height, Rgb bgColor, Rgb borderColor, double bgAlpha, double radius,
                             double borderSize) {
    auto box = make<Shape>();
    box->drawRoundRect({asw(borderSize) / 2, 0, width, height}, radius / 2,
                       {.fill = Color::of(bgColor, bgAlpha),
                        .line = Color::of(borderColor),
                        .lineWidth = std::round(asw(borderSize))});
    return box;
}

} // namespace vuzido
