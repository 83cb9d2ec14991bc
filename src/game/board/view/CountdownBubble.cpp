/*
 * Counts down on the bubble by counting calls to step(), and dispatches END_COUNTDOWN once when it
 * reaches zero. The base constructor draws the clip first, which also makes sure that the cell
 * size used for the text is set.
 */
#include "game/board/view/CountdownBubble.h"

#include "game/data/Config.h"
#include "game/shell/ST.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

constexpr Rgb RED = 0xFF0000;
constexpr double TEXT_SIZE = 21;
/// From here on the bubble throbs at every count.
constexpr int URGENT_SECONDS = 10;

} // namespace

CountdownBubble::CountdownBubble(std::string id, BubbleRef core) : QJXBubble(std::move(id), std::move(core)) {
    _text = add<TextField>(Config::CELL_SIZE, Config::CELL_SIZE, std::to_string(_secondsLeft),
                           TextFormat{.font = Config::JANDAMANATEE_FONT, .size = asw(TEXT_SIZE), .color = RED});
    _text->centerPivot();
}

void CountdownBubble::step() {
    QJXBubble::step();
    // At zero the frame counter stops too, so the event cannot be sent again.
    if (_secondsLeft == 0 || ++_frames % Clock::STEPS_PER_SECOND != 0) {
        return;
    }
    _text->setText(std::to_string(--_secondsLeft));
    if (_secondsLeft <= URGENT_SECONDS) {
        boing();
    }
    if (_secondsLeft == 0) {
        // This comes last because a listener may end the level from inside this call.
        dispatchEvent(END_COUNTDOWN);
    }
}

} // namespace vuzido
