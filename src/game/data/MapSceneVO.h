#pragma once

/// One island of the world map. Positions and sizes are in atlas units.

#include <string>

namespace vuzido {

struct MapSceneVO final {
    /// One of `Config::WORLDS_NAME`.
    std::string id;
    /// The pictures of a world that has no levels.
    std::string barrenTextureID;
    std::string barrenTextureIDGlow;
    std::string textureID;
    std::string textureIDGlow;
    std::string title;
    double x = 0;
    double y = 0;
    /// Where the glow picture stands, from the corner of the touch area.
    double hoverOffsetX = 0;
    double hoverOffsetY = 0;
    double hoverOffsetXBarren = 0;
    double hoverOffsetYBarren = 0;
    double areaWidth = 0;
    double areaHeight = 0;
};

} // namespace vuzido
