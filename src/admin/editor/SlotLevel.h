/// A square button of the level list: "lvl 3", or "lvl+" for the level with the id `NO_LEVEL`.
#pragma once

#include "game/data/LevelVO.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vuzido::admin {

class SlotLevel final : public Sprite {
public:
    explicit SlotLevel(LevelVO level);

    void setSelected(bool selected);

    LevelVO lvlVo;

private:
    Ref<Shape> _ground;
    Ref<TextField> _label;
};

} // namespace vuzido::admin
