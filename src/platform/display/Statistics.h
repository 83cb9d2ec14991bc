/// The developers' overlay: frames drawn in a second of game time, and the draw calls of the last one.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Statistics final : public Sprite {
public:
    Statistics();

    void draw(Painter& painter) override;

private:
    int _frames = 0;
    int _drawCalls = 0;
};

} // namespace vuzido
