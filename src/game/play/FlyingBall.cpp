#include "game/play/FlyingBall.h"

#include "game/board/view/BubblePool.h"
#include "game/board/view/FXLayer.h"
#include "game/shell/ColorUtils.h"

namespace vuzido {

FlyingBall::FlyingBall(const Flight& path, Ref<QJXBubble> bubble) : flight(path), _bubble(addChild(std::move(bubble))) {
    _bubble->setPosition(flight.position());
    FXLayer::getInstance().setTrailColor(ColorUtils::getColorArgb(_bubble->code()));
}

Flight::State FlyingBall::step() {
    const Flight::State state = flight.step();
    _bubble->setPosition(flight.position());
    FXLayer::getInstance().updateTrail(flight.position());
    return state;
}

void FlyingBall::destroy() {
    FXLayer::getInstance().stopTrail();
    BubblePool::getInstance().add(_bubble);
    removeFromParent();
}

} // namespace vuzido
