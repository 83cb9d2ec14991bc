/// Inputs and lists as the tools show them, and the caption above one.
///
///     _speed = Fields::addInput(card, frame, {.maxCharacters = 2});
///     Fields::addCaption(*_speed, "Speed");
#pragma once

#include "admin/widgets/Theme.h"
#include "platform/display/controls/ComboBox.h"
#include "platform/display/controls/TextInput.h"

#include <span>

namespace vuzido::admin::Fields {

/// On a grey ground, whose border turns blue with the focus.
Ref<TextInput> addInput(Sprite& parent, const Rect& frame, TextInputOptions options = {},
                        double fontSize = Theme::FONT_SIZE);

/// The items' values count up from 0.
Ref<ComboBox> addList(Sprite& parent, const Rect& frame, std::span<const std::string_view> labels = {});

/// Writes the name, with " : ", above the control, and gives the control that name.
void addCaption(DisplayObject& control, std::string_view name, double fontSize = Theme::FONT_SIZE);

} // namespace vuzido::admin::Fields
