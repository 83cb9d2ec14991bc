/*
 * Draws a rounded box in one of two styles and the number over it, both within the same frame.
 */
#include "game/screens/shop/CountBox.h"

#include "game/shell/Layout.h"
#include "game/shell/TextUtils.h"
#include "platform/display/Shape.h"

namespace vuzido {
namespace {

// The corner lies at minus half the size, -18 for 36 and -15 for 30, which puts the middle on the
// origin.
constexpr Rect FRAME{-18, -15, 36, 30};
constexpr double RADIUS = 10, TEXT_SIZE = 21;
constexpr ShapeStyle NONE{.fill = Color::of(0xB81F30), .line = Color::of(0x640A16), .lineWidth = 3};
constexpr ShapeStyle SOME{.fill = Color::of(0x36A916), .line = Color::of(0x175607), .lineWidth = 3};

} // namespace

CountBox::CountBox(int quantity) {
    add<Shape>()->drawRoundRect(FRAME, RADIUS, quantity > 0 ? SOME : NONE);
    Layout::text(*this, FRAME, std::to_string(quantity), TextUtils::format(TEXT_SIZE, WHITE));
}

} // namespace vuzido
