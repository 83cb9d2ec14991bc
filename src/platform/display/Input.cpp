/*
 * Answers a listener's questions about a touch: where it lies in an object's space, and whether
 * its target is inside that object, if need be in one phase only.
 */
#include "platform/display/Input.h"

#include "platform/display/DisplayObject.h"

namespace vuzido {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

const Touch* TouchEvent::getTouch(const DisplayObject& object) const {
    return touch.target && touch.target->isInside(object) ? &touch : nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, TouchPhase phase) const {
    return touch.phase == phase ? getTouch(object) : nullptr;
}

} // namespace vuzido
