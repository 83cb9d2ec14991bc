/// A button of the common atlas with a white label over it.
#pragma once

#include "game/data/Config.h"
#include "platform/display/Button.h"

namespace vuzido {

class CustomButton final : public Button {
public:
    /// Without filters the label is outlined in green.
    CustomButton(std::string_view text, std::string_view textureName, double textSize = 20,
                 std::string font = Config::SHOWCARDGOTHIC_FONT, TextFilters filters = {});

    void setLabel(std::string_view text);
};

} // namespace vuzido
