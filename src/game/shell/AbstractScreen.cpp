/*
 * Keeps the flags of a screen's life in step with its events: shown, ready, hidden.
 */
#include "game/shell/AbstractScreen.h"

namespace vuzido {

void AbstractScreen::assemble() {
    if (content) {
        // Index 0 puts it beneath children added earlier.
        addChildAt(content, 0);
    }
    resolveUI();
}

void AbstractScreen::hide() {
    _ready = false;
    endHide();
}

void AbstractScreen::destroy() {
    if (const auto layer = std::exchange(content, nullptr)) {
        removeChild(*layer);
    }
}

void AbstractScreen::beginShow(const ScreenParams& params) {
    _params = params;
    _displayed = true;
}

void AbstractScreen::endShow() {
    // Listeners still find ready() false here.
    dispatchEvent(END_SHOW);
    _ready = true;
}

void AbstractScreen::endHide() {
    dispatchEvent(END_HIDE);
    _displayed = false;
}

} // namespace vuzido
