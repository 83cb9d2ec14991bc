/// Colours.
#pragma once

#include <cstdint>

namespace vuzido {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;

/// Components from 0 to 1, not premultiplied.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    // Takes eight bits for each component and ignores those above the lowest 24. 0x5EBCFF gives
    // red 94 / 255, about 0.37, green 188 / 255, about 0.74, and blue 1.
    static constexpr Color of(Rgb rgb, double opacity = 1) {
        const auto component = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {component(16), component(8), component(0), static_cast<float>(opacity)};
    }

    bool operator==(const Color&) const = default;
};

} // namespace vuzido
