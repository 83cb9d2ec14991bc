/// Looks that can be put on texts and on display objects. Lengths are in the object's own units.
#pragma once

#include "platform/display/Color.h"

#include <variant>
#include <vector>

namespace vuzido {

/// A halo that reaches `blur` / 2 beyond the shape. From a strength of about 8 on it is a solid outline.
struct GlowFilter {
    Rgb color = WHITE;
    double alpha = 1;
    double blur = 6;
    double strength = 2;

    bool operator==(const GlowFilter&) const = default;
};

/// A lit rim just inside the shape, on the side away from `angle`, and a shaded one opposite.
struct BevelFilter {
    double distance = 4;
    double angle = 45; ///< Degrees.
    Rgb highlightColor = WHITE;
    double highlightAlpha = 1;
    Rgb shadowColor = BLACK;
    double shadowAlpha = 0;

    bool operator==(const BevelFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45; ///< Degrees.
    Rgb color = BLACK;
    double alpha = 1;
    double blur = 4;
    double strength = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

struct GreyFilter {};

/// Applied in order, each to the result of those before it.
using TextFilter = std::variant<GlowFilter, BevelFilter, DropShadowFilter>;
using TextFilters = std::vector<TextFilter>;

/// What any display object can wear. Grey is free; a glow costs two passes off screen in every frame.
using Filter = std::variant<std::monostate, GreyFilter, GlowFilter>;

} // namespace vuzido
