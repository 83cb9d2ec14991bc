/*
 * Adds to a screen a callback with one text argument, stored by show() and run when the popup has
 * hidden.
 */
#include "game/shell/AbstractPopup.h"

#include "game/shell/PopManager.h"

namespace vuzido {

void AbstractPopup::show(const ScreenParams& params, BackFunction backFunction, std::string backArgument) {
    beginShow(params);
    back = std::move(backFunction);
    backParams = std::move(backArgument);
    endShow();
}

void AbstractPopup::cancelCallback() {
    back = {};
    backParams.clear();
}

void AbstractPopup::closePop() {
    PopManager::getInstance().close();
}

void AbstractPopup::endHide() {
    AbstractScreen::endHide();
    // Both members are emptied before the call, so the callback runs once at most.
    std::exchange(back, {})(std::exchange(backParams, {}));
}

} // namespace vuzido
