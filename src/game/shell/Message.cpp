/*
 * Shows a red strip that slides up into a fixed frame, stays and slides out again. Each show
 * clears the strip before it, so there is one at a time.
 */
#include "game/shell/Message.h"

#include "game/shell/Layout.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr double HEIGHT = 50;
constexpr double TEXT_SIZE = 30;
constexpr Rgb RED = 0xFF0000;
constexpr double SLIDE_SECONDS = 1;
constexpr double STAY_MS = 3000;

} // namespace

Message& Message::getInstance() {
    return Runtime::service<Message>();
}

void Message::show(std::string_view message) {
    removeChildren(true);
    touchable = false;

    const Rect frame = localBounds();
    Sprite& strip = *add<Sprite>();
    strip.add<Quad>(frame.width, frame.height, RED);
    Layout::text(strip, frame, message,
                 {.font = "Arial", .size = asw(TEXT_SIZE), .color = WHITE, .bold = true, .shrinkToFit = true});

    strip.y = frame.height;
    tween(strip, SLIDE_SECONDS).to(strip.y, 0);
    // The timer has the strip as its owner because its lambda refers to that strip. The 3000 ms
    // count from this call, so after a slide of one second the strip rests for about two.
    setTimeout(strip, STAY_MS, [this, &strip] {
        tween(strip, SLIDE_SECONDS).to(strip.y, asw(HEIGHT)).onEnd(*this, [this] { removeChildren(true); });
    });
}

void Message::dispose() {
    removeChildren(true);
    // This comes last, as the object must not be used once its service is dropped.
    Runtime::dropService<Message>();
}

// The frame does not depend on the children, so show() can size a new strip by it while there are
// none.
Rect Message::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, ah(), asw(HEIGHT)});
}

} // namespace vuzido
