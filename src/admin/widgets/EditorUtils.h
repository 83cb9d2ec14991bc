/// The editor's ordinary button.
#pragma once

#include "admin/widgets/FlatButton.h"

namespace vuzido::admin::EditorUtils {

inline constexpr double BUTTON_WIDTH = 110;

/// Orange, and as high as the fields beside it. A width of 0 means the usual one.
inline Ref<Sprite> createButton(std::string_view label, double width = BUTTON_WIDTH) {
    return make<FlatButton>(label, Point{width > 0 ? width : BUTTON_WIDTH, Theme::CONTROL_HEIGHT});
}

} // namespace vuzido::admin::EditorUtils
