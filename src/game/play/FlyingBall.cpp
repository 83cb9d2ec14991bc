#include "game/play/FlyingBall.h"

#include "game/board/view/BubblePool.h"
#include "game/board/view/FXLayer.h"
#include "game/shell/ColorUtils.h"

namespace vuzido {

FlyingBall::FlyingBall(const Shot& flight, Ref<QJXBubble> bubble) : shot(flight), _bubble(addChild(std::move(bubble))) {
    _bubble->setPosition(shot.position());
    FXLayer::getInstance().setTrailColor(ColorUtils::getColorArgb(_bubble->code()));
}

Shot::State FlyingBall::step() {
    const Shot::State state = shot.step();
    _bubble->setPosition(shot.position());
    FXLayer::getInstance().updateTrail(shot.position());
    return state;
}

void FlyingBall::destroy() {
    FXLayer::getInstance().stopTrail();
    BubblePool::getInstance().add(_bubble);
    removeFromParent();
}

} // namespace vuzido
