/*
 * Parses hexadecimal colours, alters them and writes them back as text. Lightening, darkening and
 * hue shifts go through hue, saturation and value, while mixing and saturating work on the
 * channels directly. Intermediate channels may leave the range 0 to 1, because text() clamps them.
 */
#include "bake/svg/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vuzido::bake {
namespace {

// Hue is in degrees, the other two run from 0 to 1. fromHsv also takes hues outside a full turn
// and clamps saturation, so callers may overshoot both.
struct Hsv {
    double hue, saturation, value;
};

Hsv toHsv(const Color& color) {
    const double high = std::max({color.red, color.green, color.blue});
    const double range = high - std::min({color.red, color.green, color.blue});
    // Greys have no hue, and returning here also avoids dividing by zero for black.
    if (range == 0)
        return {0, 0, high};
    // The 6 keeps the red case positive for fmod: red 1, green 0, blue 0.5 gives 5.5, hence 330
    // degrees.
    const double sector = high == color.red     ? (color.green - color.blue) / range + 6
                          : high == color.green ? (color.blue - color.red) / range + 2
                                                : (color.red - color.green) / range + 4;
    return {std::fmod(sector, 6) * 60, range / high, high};
}

Color fromHsv(const Hsv& hsv, double alpha) {
    // Wraps any hue into one turn, so -30 degrees becomes sector 5.5.
    const double sector = (hsv.hue / 360 - std::floor(hsv.hue / 360)) * 6;
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + sector, 6);
        return hsv.value * (1 - std::clamp(hsv.saturation, 0.0, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

} // namespace

Color Color::parse(std::string_view text) {
    if (text == "white")
        return {1, 1, 1};
    if (text == "black")
        return {};
    const bool isShort = text.size() == 4 || text.size() == 5;
    if (!text.starts_with('#') || !(isShort || text.size() == 7 || text.size() == 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    const std::size_t digits = isShort ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        // Without alpha digits, the fourth channel starts exactly at the end of the text and
        // counts as opaque.
        const std::size_t start = 1 + index * digits;
        if (start == text.size())
            return 1.0;
        return std::stoi(std::string(text.substr(start, digits)), nullptr, 16) / (isShort ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::text() const {
    const auto hex = [](double channel) {
        return fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return "#" + hex(red) + hex(green) + hex(blue) + (alpha < 1 ? hex(alpha) : "");
}

Color Color::mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount), std::lerp(alpha, other.alpha, amount)};
}

Color Color::lighter(double amount) const {
    const Hsv hsv = toHsv(*this);
    // Value rises faster than saturation falls: an amount of 0.5 halves saturation but takes value
    // 75% of the way to 1.
    return fromHsv({hsv.hue, hsv.saturation * (1 - amount), std::lerp(hsv.value, 1, std::min(1.0, amount * 1.5))},
                   alpha);
}

Color Color::darker(double amount) const {
    const Hsv hsv = toHsv(*this);
    // Shadows lean away from yellow: warm hues towards red, cool ones towards blue.
    const double lean = hsv.hue < 68 ? -0.8 * hsv.hue : hsv.hue < 240 ? 24 : 0;
    // A hue of 50 darkened by 0.5 leans by -40 * 0.5 and ends at 30.
    return fromHsv({hsv.hue + lean * amount, hsv.saturation * (1 + amount), hsv.value * (1 - amount)}, alpha);
}

Color Color::hueShifted(double degrees) const {
    Hsv hsv = toHsv(*this);
    hsv.hue += degrees;
    return fromHsv(hsv, alpha);
}

Color Color::saturated(double factor) const {
    const double grey = 0.3 * red + 0.59 * green + 0.11 * blue;
    // A factor of 0 gives grey of similar brightness, 1 changes nothing, and more than 1
    // extrapolates away from grey.
    return Color{grey, grey, grey, alpha}.mixed(*this, factor);
}

} // namespace vuzido::bake
