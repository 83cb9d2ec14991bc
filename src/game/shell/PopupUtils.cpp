#include "game/shell/PopupUtils.h"

#include "game/shell/ST.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr double SHADE_ALPHA = 0.25, GLINT_ALPHA = 0.45;

} // namespace

Ref<Shape> PopupUtils::build(double width, double height, Rgb bgColor, Rgb borderColor, double bgAlpha, double radius,
                             double borderSize) {
    const Rect area{asw(borderSize) / 2, 0, width, height};
    const double border = std::round(asw(borderSize));
    auto box = make<Shape>();
    const auto ring = [&](double inset, double thickness, Color color) {
        box->drawRoundRect(area.inflated(-inset), radius / 2 - inset, {.line = color, .lineWidth = thickness});
    };

    // A shade just inside the border and a glint along it raise the frame, like those of the painted panels.
    box->drawRoundRect(area, radius / 2, {.fill = Color::of(bgColor, bgAlpha)});
    ring(border * 0.75, border * 0.75, Color::of(borderColor, SHADE_ALPHA));
    ring(0, border, Color::of(borderColor));
    ring(border * 0.1, border * 0.3, Color::of(WHITE, GLINT_ALPHA));
    return box;
}

} // namespace vuzido
