/// Colour arithmetic for templates, so that one fill gives its own highlight, shade and outline.
#pragma once

#include <string>
#include <string_view>

namespace vuzido::bake {

/// Channels from 0 to 1, with straight alpha.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// Reads #rgb, #rgba, #rrggbb, #rrggbbaa, "white" or "black"; throws on anything else.
    static Color parse(std::string_view text);
    std::string text() const;

    Color mixed(const Color& other, double amount) const;
    /// Towards white, staying vivid on the way.
    Color lighter(double amount) const;
    /// Towards black as a painter shades: deeper and more saturated, yellows turning to amber instead of olive.
    Color darker(double amount) const;
    Color hueShifted(double degrees) const;
    Color saturated(double factor) const;
};

} // namespace vuzido::bake
