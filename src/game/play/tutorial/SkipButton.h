/// The words "SKIP TUTORIAL", in the bottom right corner of the screen.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class SkipButton final : public Sprite {
public:
    SkipButton();
};

} // namespace vuzido
