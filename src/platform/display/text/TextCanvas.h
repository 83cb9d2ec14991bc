/// The pixels of one text while it is being made: its glyphs first, then its filters one after another.
#pragma once

#include "platform/display/Filters.h"
#include "platform/display/text/Font.h"
#include "platform/runtime/host/Picture.h"
#include "platform/runtime/host/SystemFonts.h"

namespace vuzido {

class TextCanvas final {
public:
    /// `density` turns the filters' lengths into pixels.
    TextCanvas(int width, int height, double density);

    void stamp(const GlyphMask& mask, Rgb color);
    /// Pixels in their own colours, over what is there.
    void stamp(const PlacedBitmap& ink);
    void apply(const GlowFilter& glow);
    void apply(const BevelFilter& bevel);
    void apply(const DropShadowFilter& shadow);

    Bitmap takeBitmap() { return std::move(_bitmap); }

private:
    /// One byte for each pixel of the canvas.
    using Plane = std::vector<std::uint8_t>;

    Plane alpha() const;
    Plane shifted(const Plane& plane, double distance, double degrees) const;
    Plane spread(const Plane& plane, double blur, double strength) const;
    Plane dilated(const Plane& plane, double radius) const;
    Plane blurred(Plane plane, double radius) const;
    void paintUnder(const Plane& coverage, Color color);
    void paintRim(const Plane& shape, Color color);

    Bitmap _bitmap;
    std::size_t _width;
    std::size_t _height;
    double _density;
};

} // namespace vuzido
