/// The shade with which the map's tutorial leaves a single thing to touch.
#pragma once

#include "game/shell/ST.h"
#include "platform/display/Quad.h"

namespace vuzido::Shade {

/// Darkens the whole screen from the top of `layer`, however that is moved and scaled, and takes the touches.
inline Ref<Quad> cover(Sprite& layer) {
    const Rect screen = layer.globalTransform().inverted().apply(ST::screen().inflated(aw() / 2));
    auto shade = layer.add<Quad>(screen.width, screen.height, BLACK, 0.5);
    shade->setPosition(screen.topLeft());
    return shade;
}

} // namespace vuzido::Shade
