/*
 * Stacks a coloured ground, a faint white sheet and the label, and lightens the button by showing
 * the sheet.
 */
#include "admin/widgets/FlatButton.h"

#include "platform/display/Shape.h"

namespace vuzido::admin {

FlatButton::FlatButton(std::string_view label, Point size, const ButtonStyle& style) {
    const Rect frame{0, 0, size.x, size.y};
    add<Shape>()->drawRoundRect(frame, style.corner, {.fill = Color::of(style.color)});
    const auto light = add<Shape>();
    light->drawRoundRect(frame, style.corner, {.fill = Color::of(WHITE, 0.16)});
    // The sheet takes no touches itself, so appearing under the mouse does not make it the target.
    light->visible = light->touchable = false;
    Theme::addLabel(*this, frame, label, Theme::boldFormat(style.fontSize, WHITE, HAlign::Center));

    useHandCursor = true;
    onTouch(*this, [this, light](const TouchEvent& event) {
        // An event without a hovering touch on this button hides the sheet again.
        light->visible = event.getTouch(*this, TouchPhase::Hover) != nullptr;
    });
}

} // namespace vuzido::admin
