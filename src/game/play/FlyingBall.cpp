/*
 * Steps a flight and keeps a bubble sprite and the trail of the shared FXLayer at its position.
 * The sprite goes to the pool and the trail stops only in destroy(), so the owner has to call that
 * before it drops the ball.
 */
#include "game/play/FlyingBall.h"

#include "game/board/view/BubblePool.h"
#include "game/board/view/BubbleTint.h"
#include "game/board/view/FXLayer.h"

namespace vuzido {

FlyingBall::FlyingBall(const Flight& path, Ref<QJXBubble> bubble) : flight(path), _bubble(addChild(std::move(bubble))) {
    _bubble->setPosition(flight.position());
    FXLayer::getInstance().setTrailColor(bubbleTint(_bubble->code()));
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
