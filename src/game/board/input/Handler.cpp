/*
 * Notes the position at any phase of a touch, but only while active; going inactive keeps the last
 * one.
 */
#include "game/board/input/Handler.h"

#include "game/shell/ST.h"

namespace vuzido {

Handler::Handler() : TouchArea(ST::screen()) {
    active(false);
    onTouch(*this, [this](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(*this); touch && touchable) {
            _touchPosition = touch->locationIn(*this);
        }
    });
}

} // namespace vuzido
