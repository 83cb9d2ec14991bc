#include "game/board/rules/CompressorFaller.h"

#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

/// The board is pushed down until its lowest bubble has reached this row.
constexpr int LIMIT = 6;

} // namespace

void CompressorFaller::step(bool sliding) {
    if (!sliding && _secondsPerRow > 1 && grid.getLowestBubbles() < LIMIT) {
        down(true);
    }
    if (++_frames >= Clock::STEPS_PER_SECOND * _secondsPerRow) {
        down();
        _frames = 0;
    }
}

} // namespace vuzido
