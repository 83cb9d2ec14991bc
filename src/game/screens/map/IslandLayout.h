/// How each of the seven scene islands is laid out. Positions are in the units of the island's picture.
#pragma once

#include "game/data/Constantes.h"
#include "platform/runtime/Geometry.h"

#include <array>
#include <string_view>

namespace vuzido {

struct IslandLayout final {
    std::string_view key;
    double zoom;
    /// The size of the picture's units on the map.
    double pictureScale;
    std::array<Point, Constantes::MAX_SCENES> scenes;
    double trackScale;
    Point trackPosition;

    /// Null for a world that is a plain island.
    static const IslandLayout* find(std::string_view key);
};

} // namespace vuzido
