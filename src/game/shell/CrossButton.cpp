/*
 * Enlarges a button's touch area with a clear child quad and leaves that quad out of the reported
 * bounds.
 */
#include "game/shell/CrossButton.h"

#include "game/data/MemoryTracker.h"
#include "game/shell/Atlas.h"
#include "platform/display/Quad.h"

namespace vuzido {

CrossButton::CrossButton(std::string_view texture) : Button(Atlas::getCommonTexture(texture)) {
    constexpr Rect TOUCH_AREA{-25, -25, 100, 100};
    MemoryTracker::track(*this, "CrossButton");
    const auto area = make<Quad>(TOUCH_AREA.width, TOUCH_AREA.height, WHITE, 0);
    // The area runs from -25 to 75 on both axes, and index 0 puts it behind the picture.
    area->setPosition(TOUCH_AREA.topLeft());
    addChildAt(area, 0);
}

// Measures the picture alone; counting the clear quad would shift whatever is placed by these
// bounds.
Rect CrossButton::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, upState().width(), upState().height()});
}

} // namespace vuzido
