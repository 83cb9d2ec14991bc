/// A coloured button with a white label, which lightens under the mouse. Listen with SpriteUtils::onClick.
#pragma once

#include "admin/widgets/Theme.h"

namespace vuzido::admin {

struct ButtonStyle {
    Rgb color = Theme::ORANGE;
    double fontSize = Theme::FONT_SIZE;
    double corner = 5;
};

class FlatButton final : public Sprite {
public:
    FlatButton(std::string_view label, Point size, const ButtonStyle& style = {});
};

} // namespace vuzido::admin
