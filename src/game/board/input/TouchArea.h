/// A rectangle that takes touches, and shows only under `Debug::GRAPHIC_DEBUG`.
#pragma once

#include "game/data/Debug.h"
#include "platform/display/Quad.h"

namespace vuzido {

class TouchArea : public Quad {
public:
    explicit TouchArea(const Rect& area) : Quad(area.width, area.height, 0xFF8080, Debug::GRAPHIC_DEBUG ? 0.5 : 0) {
        setPosition(area.topLeft());
    }
};

} // namespace vuzido
