/// A close button that takes touches well around its small picture. Its bounds are the picture's.
#pragma once

#include "platform/display/Button.h"

namespace vuzido {

class CrossButton final : public Button {
public:
    explicit CrossButton(std::string_view texture = "buttons/Exit");

    Rect boundsUnder(const Matrix& matrix) const override;
};

} // namespace vuzido
