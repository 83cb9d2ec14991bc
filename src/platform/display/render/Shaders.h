/// The renderer's GLSL ES 3.0 sources. Colours are premultiplied throughout.
#pragma once

#include <fmt/core.h>

namespace vuzido::shaders {

inline constexpr std::string_view QUAD_VERTEX = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 style;
uniform vec2 surface;
out vec2 source;
out vec4 tint;
out vec2 slotAndGrey;
void main() {
    source = place.zw;
    tint = color;
    slotAndGrey = style;
    gl_Position = vec4(place.xy / surface * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

/// One variant for each number of pictures in a batch. The bias keeps art that is shown at half size crisp.
inline std::string quadFragment(int pictures) {
    std::string samplers;
    std::string choices;
    for (int slot = 0; slot < pictures; ++slot) {
        samplers += fmt::format("uniform sampler2D picture{};\n", slot);
        choices += fmt::format("if (slot == {0}) pixel *= texture(picture{0}, source, -0.6);\n", slot);
    }
    return samplers + R"(
in vec2 source;
in vec4 tint;
in vec2 slotAndGrey;
out vec4 pixel;
void main() {
    int slot = int(slotAndGrey.x + 0.5);
    pixel = tint;
)" + choices +
           R"(
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), slotAndGrey.y);
})";
}

/// One triangle over the whole target; the scissor picks the area.
inline constexpr std::string_view LAYER_VERTEX = R"(
out vec2 source;
void main() {
    source = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(source * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr std::string_view MASK_FRAGMENT = R"(
uniform sampler2D picture0, picture1;
uniform float alpha;
in vec2 source;
out vec4 pixel;
void main() {
    pixel = texture(picture0, source) * texture(picture1, source).a * alpha;
})";

/// Blurs the alpha of picture1 along `reach`, and draws picture0, faded by `content`, over the result.
inline constexpr std::string_view GLOW_FRAGMENT = R"(
uniform sampler2D picture0, picture1;
uniform vec2 reach;
uniform vec4 color;
uniform float strength, content, alpha;
in vec2 source;
out vec4 pixel;
void main() {
    const float TAPS = 6.0;
    float halo = 0.0;
    for (float tap = 1.0 - TAPS; tap < TAPS; tap += 1.0) {
        halo += textureLod(picture1, source + reach * tap / TAPS, 0.0).a * (TAPS - abs(tap));
    }
    vec4 over = textureLod(picture0, source, 0.0) * content;
    pixel = (over + color * min(halo / (TAPS * TAPS) * strength, 1.0) * (1.0 - over.a)) * alpha;
})";

} // namespace vuzido::shaders
