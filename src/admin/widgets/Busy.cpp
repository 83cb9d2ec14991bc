/*
 * Keeps one shared veil, whose shader and clip are attached to show it and detached to hide it, so
 * the same two objects serve each time.
 */
#include "admin/widgets/Busy.h"

#include "admin/widgets/SpriteUtils.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::admin {

Busy& Busy::getInstance(const Stage& stage, Ref<DisplayObject> clip, double opacity) {
    return Runtime::service<Busy>(stage, std::move(clip), opacity);
}

Busy::Busy(const Stage& stage, Ref<DisplayObject> clip, double opacity)
    : _shader(SpriteUtils::makeRectangle(WHITE, stage.stageWidth(), stage.stageHeight(), opacity)),
      _clip(std::move(clip)) {
    touchable = false;
    if (_clip) {
        // With the pivot in its middle, the clip's centre and not its corner lands on the centre
        // of the stage.
        _clip->centerPivot();
        _clip->setPosition(stage.area().center());
    }
}

void Busy::show() {
    addChild(_shader);
    if (_clip)
        addChild(_clip);
}

void Busy::hide() {
    removeChildren();
}

} // namespace vuzido::admin
