/// What comes before a level that has a cut scene: the other speaker walks in, and the two talk. It lies at the mode's
/// origin, and sends Event::COMPLETE when the talk is over.
#pragma once

#include "game/data/CutSceneVO.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class CutSceneIntro final : public Sprite {
public:
    CutSceneIntro(const CutSceneVO& cutScene, const DisplayObject& player);

private:
    void talk(Point player, Point interlocutor);
};

} // namespace vuzido
