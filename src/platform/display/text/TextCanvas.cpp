/*
 * Builds the pixels in place: stamps lay ink over what is there, then each filter takes the alpha
 * that the canvas holds by then, moves, blurs or grows a copy of it, and paints the result beneath
 * the drawing or along its rim. A later filter therefore also surrounds what an earlier one
 * painted, so their order shows. Colours are stored already multiplied by alpha, and the blends
 * here rely on that and keep it so.
 */
#include "platform/display/text/TextCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace vuzido {

namespace {

/// A blur this much amplified is an outline, and dilating draws that with rounder corners.
constexpr double SOLID_STRENGTH = 8;

using Channels = std::array<unsigned, 4>;

Channels channelsOf(Color color) {
    const auto byte = [](float value) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
    };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

/// The product of two bytes that stand for 0 to 1.
unsigned times(unsigned a, unsigned b) {
    // Adding 127 rounds to the nearest, and 255 leaves the other factor as it is: (255 * 200 +
    // 127) / 255 is 200.
    return (a * b + 127) / 255;
}

/// A box blur along rows or columns: `count` runs of `length` values that lie `step` apart, the runs `skip` apart.
void boxBlur(std::vector<std::uint8_t>& plane, std::size_t radius, std::size_t length, std::size_t step,
             std::size_t count, std::size_t skip) {
    const std::size_t window = 2 * radius + 1;
    std::vector<unsigned> sums(length + window);
    for (std::size_t run = 0; run < count; ++run) {
        std::uint8_t* values = &plane[run * skip];
        // Running totals, so that a window's sum is one subtraction whatever the radius. What lies
        // beyond the ends counts as 0: with radius 1, the values 0 255 0 become 85 85 85. The
        // whole run is summed before the first value is overwritten, which lets it blur in place.
        for (std::size_t i = radius + 1; i < sums.size(); ++i) {
            const std::size_t source = i - radius - 1;
            sums[i] = sums[i - 1] + (source < length ? values[source * step] : 0);
        }
        for (std::size_t i = 0; i < length; ++i) {
            values[i * step] = static_cast<std::uint8_t>((sums[i + window] - sums[i]) / static_cast<unsigned>(window));
        }
    }
}

} // namespace

TextCanvas::TextCanvas(int width, int height, double density)
    : _width(static_cast<std::size_t>(width)), _height(static_cast<std::size_t>(height)), _density(density) {
    // Made in the body because `_bitmap` is declared before `_width` and `_height`, which an
    // initialiser would read too early.
    _bitmap = {width, height, std::vector<std::uint8_t>(_width * _height * 4)};
}

void TextCanvas::stamp(const GlyphMask& mask, Rgb color) {
    const Channels ink = channelsOf(Color::of(color));
    // Clipped to the canvas: a mask whose left is -3 starts at x 0 and is read from its column 3.
    for (int y = std::max(mask.top, 0); y < std::min(mask.top + mask.height, _bitmap.height); ++y) {
        for (int x = std::max(mask.left, 0); x < std::min(mask.left + mask.width, _bitmap.width); ++x) {
            const unsigned coverage =
                mask.coverage[static_cast<std::size_t>((y - mask.top) * mask.width + x - mask.left)];
            std::uint8_t* pixel = &_bitmap.pixels[static_cast<std::size_t>(y * _bitmap.width + x) * 4];
            for (std::size_t c = 0; coverage > 0 && c < 4; ++c) {
                pixel[c] = static_cast<std::uint8_t>(times(ink[c], coverage) + times(pixel[c], 255 - coverage));
            }
        }
    }
}

void TextCanvas::stamp(const PlacedBitmap& ink) {
    const Bitmap& source = ink.bitmap;
    for (int y = std::max(ink.top, 0); y < std::min(ink.top + source.height, _bitmap.height); ++y) {
        for (int x = std::max(ink.left, 0); x < std::min(ink.left + source.width, _bitmap.width); ++x) {
            const std::uint8_t* from =
                &source.pixels[static_cast<std::size_t>((y - ink.top) * source.width + x - ink.left) * 4];
            std::uint8_t* pixel = &_bitmap.pixels[static_cast<std::size_t>(y * _bitmap.width + x) * 4];
            for (std::size_t c = 0; from[3] > 0 && c < 4; ++c) {
                // The source's colours must already be multiplied by its alpha, so that none
                // exceeds it; otherwise this sum could pass 255.
                pixel[c] = static_cast<std::uint8_t>(from[c] + times(pixel[c], 255U - from[3]));
            }
        }
    }
}

void TextCanvas::apply(const GlowFilter& glow) {
    paintUnder(spread(alpha(), glow.blur, glow.strength), Color::of(glow.color, glow.alpha));
}

void TextCanvas::apply(const BevelFilter& bevel) {
    // The rim is where the shape, moved along the light, no longer covers itself; light and shade share the distance.
    const Plane shape = alpha();
    // `paintRim` leaves alpha alone, so `shape` still holds for the shade. At 45 degrees, distance
    // 4 and density 1, the shape moves 1 pixel right and down, which lights the top and left
    // edges.
    paintRim(shifted(shape, bevel.distance / 2, bevel.angle), Color::of(bevel.highlightColor, bevel.highlightAlpha));
    if (bevel.shadowAlpha > 0) {
        paintRim(shifted(shape, -bevel.distance / 2, bevel.angle), Color::of(bevel.shadowColor, bevel.shadowAlpha));
    }
}

void TextCanvas::apply(const DropShadowFilter& shadow) {
    paintUnder(spread(shifted(alpha(), shadow.distance, shadow.angle), shadow.blur, shadow.strength),
               Color::of(shadow.color, shadow.alpha));
}

TextCanvas::Plane TextCanvas::alpha() const {
    Plane plane(_width * _height);
    for (std::size_t i = 0; i < plane.size(); ++i) {
        plane[i] = _bitmap.pixels[i * 4 + 3];
    }
    return plane;
}

TextCanvas::Plane TextCanvas::shifted(const Plane& plane, double distance, double degrees) const {
    const double angle = degrees * std::numbers::pi / 180;
    const auto across = std::lround(std::cos(angle) * distance * _density);
    const auto down = std::lround(std::sin(angle) * distance * _density);
    // The canvas has a clear margin, so what leaves one row and enters the next is empty.
    const auto size = static_cast<long>(plane.size());
    // Rows lie end to end, so a move is a single offset: on a canvas 100 wide, 1 down and 1 right
    // make 101. The clamp turns a move longer than the plane into an empty copy, which leaves
    // `moved` clear.
    const long offset = std::clamp(down * _bitmap.width + across, -size, size);
    Plane moved(plane.size());
    std::copy(plane.begin() + std::max(-offset, 0L), plane.end() - std::max(offset, 0L),
              moved.begin() + std::max(offset, 0L));
    return moved;
}

TextCanvas::Plane TextCanvas::spread(const Plane& plane, double blur, double strength) const {
    // The blur is a full width, so a blur of 4 at density 2 gives a radius of 4 pixels.
    const double radius = blur / 2 * _density;
    if (strength >= SOLID_STRENGTH) {
        return dilated(plane, radius);
    }
    Plane halo = blurred(plane, radius);
    for (std::uint8_t& value : halo) {
        value = static_cast<std::uint8_t>(std::clamp(value * strength, 0.0, 255.0));
    }
    return halo;
}

/// Stamps a smooth disc on every pixel of the edge, smaller by as much as that pixel is not covered.
TextCanvas::Plane TextCanvas::dilated(const Plane& plane, double radius) const {
    // At least 1, so that the loop below keeps off the canvas's border and each pixel it visits
    // has four neighbours.
    const auto reach = static_cast<std::size_t>(std::ceil(std::max(radius, 1.0)));
    const std::size_t side = 2 * reach + 1;
    std::vector<std::int16_t> disc;
    for (std::size_t i = 0; i < side * side; ++i) {
        const Point offset = Point{static_cast<double>(i % side), std::floor(static_cast<double>(i) / side)} -
                             Point{1, 1} * static_cast<double>(reach);
        // Added to a full pixel's 255, this stays at 255 or more up to `radius` and fades to 0 one
        // pixel further: with radius 2.5, distance 3 gives 255 - 127 = 128. Sums reach 510, hence
        // the 16 bits.
        disc.push_back(static_cast<std::int16_t>(std::clamp(radius - offset.length(), -1.0, 1.0) * 255));
    }

    std::vector<std::int16_t> grown(plane.begin(), plane.end());
    for (std::size_t y = reach; y + reach < _height; ++y) {
        for (std::size_t x = reach; x + reach < _width; ++x) {
            const std::size_t at = y * _width + x;
            const std::int16_t coverage = plane[at];
            // The & of the four neighbours is 255 only when all of them are full. Such an inner
            // pixel needs no disc, as `grown` began with its coverage and the edge's discs spread
            // outwards.
            if (coverage == 0 || (plane[at - 1] & plane[at + 1] & plane[at - _width] & plane[at + _width]) == 255) {
                continue;
            }
            for (std::size_t row = 0; row < side; ++row) {
                std::int16_t* target = &grown[at + row * _width - reach * _width - reach];
                const std::int16_t* source = &disc[row * side];
                for (std::size_t i = 0; i < side; ++i) {
                    target[i] = std::max(target[i], static_cast<std::int16_t>(source[i] + coverage));
                }
            }
        }
    }

    Plane outline(plane.size());
    std::transform(grown.begin(), grown.end(), outline.begin(),
                   [](std::int16_t value) { return static_cast<std::uint8_t>(std::min<int>(value, 255)); });
    return outline;
}

TextCanvas::Plane TextCanvas::blurred(Plane plane, double radius) const {
    const auto whole = static_cast<std::size_t>(std::lround(std::max(radius, 0.0)));
    // Two boxes in a row fall off more smoothly than one, and their radii add up to the whole: 5
    // is split into 2 and 3, and 1 into 0 and 1.
    for (const std::size_t pass : {whole / 2, whole - whole / 2}) {
        if (pass > 0) {
            boxBlur(plane, pass, _width, 1, _height, _width);
            boxBlur(plane, pass, _height, _width, _width, 1);
        }
    }
    return plane;
}

void TextCanvas::paintUnder(const Plane& coverage, Color color) {
    Channels ink = channelsOf(color);
    // With 255 in alpha's place, the loop below raises alpha by `amount` itself.
    const unsigned opacity = std::exchange(ink[3], 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        std::uint8_t* pixel = &_bitmap.pixels[i * 4];
        if (coverage[i] > 0 && pixel[3] < 255) {
            // Only the part that the pixel leaves open: at alpha 155, full coverage and opacity
            // add 100, which fills it to 255.
            const unsigned amount = times(times(coverage[i], opacity), 255 - pixel[3]);
            for (std::size_t c = 0; c < 4; ++c) {
                pixel[c] = static_cast<std::uint8_t>(pixel[c] + times(ink[c], amount));
            }
        }
    }
}

/// Recolours what is already drawn, wherever `shape` does not cover it.
void TextCanvas::paintRim(const Plane& shape, Color color) {
    const Channels ink = channelsOf(color);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        std::uint8_t* pixel = &_bitmap.pixels[i * 4];
        // This also keeps the division below from meeting an alpha of 0.
        if (pixel[3] > shape[i]) {
            const unsigned amount = times(pixel[3] - shape[i], ink[3]);
            for (std::size_t c = 0; c < 3; ++c) {
                // Gives up as much of the old colour as the new one takes: at alpha 255 and amount
                // 128, 127/255 of it stays.
                const unsigned kept = pixel[c] * (pixel[3] - amount) / pixel[3];
                pixel[c] = static_cast<std::uint8_t>(kept + times(ink[c], amount));
            }
        }
    }
}

} // namespace vuzido
