/*
 * Draws a number as a row of digit pictures, one child for each character of its decimal text.
 */
#include "game/shell/BitmapNumber.h"

#include "game/data/MemoryTracker.h"
#include "game/shell/Atlas.h"
#include "platform/display/Image.h"

namespace vuzido {

BitmapNumber::BitmapNumber(int value) {
    constexpr double DIGIT_PITCH = 60;
    MemoryTracker::track(*this, "BitmapNumber");
    for (const char digit : std::to_string(value)) {
        // The children added so far give the place: for 305 the digits stand at 0, 60 and 120.
        const double left = numChildren() * DIGIT_PITCH;
        add<Image>(Atlas::getGameTexture(std::string("words/") + digit))->x = left;
    }
}

} // namespace vuzido
