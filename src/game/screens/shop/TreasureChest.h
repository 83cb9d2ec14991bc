/// A chest that opens by itself and lets a bubble spring out. It is laid out in the units of its pictures.
#pragma once

#include "game/shell/DalloClip.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class TreasureChest final : public Sprite {
public:
    enum class Kind { Pink, Red };

    TreasureChest(Kind kind, char bubble);

    void destroy() { removeFromParent(true); }

private:
    void open(Kind kind, char code);

    Ref<DalloClip> _clip;
};

} // namespace vuzido
