/// "x 3 Awesome": it springs up in the middle of the screen, slides away and removes itself.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class ComboWord final : public Sprite {
public:
    static constexpr int LEAST_COMBO = 2;

    explicit ComboWord(int combo);

private:
    void addPictures(int combo);
    void punch();
};

} // namespace vuzido
