/// The backdrop of a level: the picture of its world or, on an island world, of the current scene.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Background final : public Sprite {
public:
    explicit Background(int world);

    /// Brings the jungle's first scene to life, in layers. It does nothing anywhere else.
    void setupAnimation();

private:
    std::string_view _world;
};

} // namespace vuzido
