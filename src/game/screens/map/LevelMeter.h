/// The bar under a scene's star that shows how many of the scene's stars are won.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

class LevelMeter final : public Sprite {
public:
    LevelMeter();

    /// The label changes at once; the bar takes a second to follow.
    void setPourcent(int pourcent);

private:
    Ref<Sprite> _filler;
    Ref<TextField> _tfPourcent;
    double _step;
};

} // namespace vuzido
