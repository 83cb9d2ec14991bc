/*
 * Finds, copies and combines rectangles of pixels, and spreads colour into clear areas. at() does
 * not check its coordinates, so each method either clips its loops to the picture or relies on the
 * caller to stay inside.
 */
#include "bake/image/Image.h"

#include <algorithm>

namespace vuzido::bake {

Box Image::visibleBox() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The 2 is one for the exclusive end and one for the clear border: in a picture 10 wide,
    // visible columns 3 to 5 give left 2 and width 7 - 2 = 5.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// The box must lie within the image, as nothing is clipped here.
Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

void Image::paste(const Image& image, int x, int y, int margin) {
    for (int row = std::max(y - margin, 0); row < std::min(y + image.height + margin, height); ++row)
        for (int column = std::max(x - margin, 0); column < std::min(x + image.width + margin, width); ++column)
            at(column, row) =
                image.at(std::clamp(column - x, 0, image.width - 1), std::clamp(row - y, 0, image.height - 1));
}

// Clips at the right and bottom only, so x and y must not be negative.
void Image::blend(const Image& image, int x, int y) {
    for (int row = 0; row < std::min(image.height, height - y); ++row) {
        for (int column = 0; column < std::min(image.width, width - x); ++column) {
            const Pixel over = image.at(column, row);
            Pixel& under = at(x + column, y + row);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                under.*channel = (over.*channel * over.alpha + under.*channel * (255 - over.alpha) + 127) / 255;
        }
    }
}

void Image::bleed(int distance) {
    // The pass in which a pixel got its colour, counted from 1 for those that show.
    std::vector<std::uint8_t> coloured(pixels.size());
    std::transform(pixels.begin(), pixels.end(), coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    constexpr std::pair<int, int> NEIGHBOURS[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const auto takeColour = [&](int x, int y, int pass) {
        for (const auto& [dx, dy] : NEIGHBOURS) {
            const int fromX = std::clamp(x + dx, 0, width - 1), fromY = std::clamp(y + dy, 0, height - 1);
            // Only the previous pass's pixels count, so colour moves one pixel a pass whatever the
            // scan order. The counts are bytes, so `distance` must stay below 255.
            if (coloured[fromY * width + fromX] == pass) {
                at(x, y) = at(fromX, fromY);
                at(x, y).alpha = 0;
                coloured[y * width + x] = pass + 1;
                return;
            }
        }
    };
    for (int pass = 1; pass <= distance; ++pass)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!coloured[y * width + x])
                    takeColour(x, y, pass);
}

} // namespace vuzido::bake
