/// One frame as plain data: what the painter writes and the renderer carries out.
#pragma once

#include "platform/display/Color.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/host/Picture.h"

#include <array>
#include <variant>

namespace vuzido {

struct Vertex {
    static constexpr std::uint8_t NO_PICTURE = 255;

    float x, y; ///< Surface pixels.
    float u, v;
    std::array<std::uint8_t, 4> color; ///< Premultiplied. With an alpha of 0 it adds light, so no blend mode changes.
    std::uint8_t slot;                 ///< Which of its batch's pictures it samples.
    std::uint8_t grey;

    bool operator==(const Vertex&) const = default;
};

/// Corners in order around the edge. A triangle repeats its last corner.
using QuadVertices = std::array<Vertex, 4>;

/// A run of quads that one draw call serves.
struct Batch {
    static constexpr std::size_t MAX_PICTURES = 4;

    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    std::array<std::shared_ptr<Picture>, MAX_PICTURES> pictures;
    std::size_t pictureCount = 0;
    Rect clip;
    bool closed = false;

    bool operator==(const Batch&) const = default;
};

/// What follows is drawn off screen, until an effect takes it.
struct BeginLayer {
    bool operator==(const BeginLayer&) const = default;
};

/// Draws the last layer but one where the last is opaque.
struct MaskLayer {
    Rect area;
    double alpha;

    bool operator==(const MaskLayer&) const = default;
};

/// Draws the last layer over a halo made from it.
struct GlowLayer {
    Rect area;
    double alpha;
    Color color;
    double radius;
    double strength;

    bool operator==(const GlowLayer&) const = default;
};

struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<QuadVertices> quads;
    std::vector<std::variant<Batch, BeginLayer, MaskLayer, GlowLayer>> commands;

    bool operator==(const DrawList&) const = default;
};

} // namespace vuzido
