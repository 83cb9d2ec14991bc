/// Pixels in memory, with straight alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace vuzido::bake {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool operator==(const Image&) const = default;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest box around all that shows, with a clear pixel on each side where the image has one, so that
    /// filtering fades its edges. One pixel if nothing shows.
    Box visibleBox() const;
    Image cropped(const Box& box) const;

    /// Copies `image` to (x, y) and repeats its edge pixels `margin` further out.
    void paste(const Image& image, int x, int y, int margin);

    /// Lays `image` over this opaque one.
    void blend(const Image& image, int x, int y);

    /// Gives clear pixels the colour of their visible neighbours, `distance` deep: filtering then mixes in no black.
    void bleed(int distance);
};

} // namespace vuzido::bake
