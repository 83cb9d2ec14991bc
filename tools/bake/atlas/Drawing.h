/// A texture as plain SVG with its size in pixels: all that its picture depends on.
#pragma once

#include "bake/image/Image.h"
#include "bake/support/Cache.h"
#include "bake/svg/Sheet.h"

namespace vuzido::bake {

/// The most pixels along a side of any picture: what every graphics card takes.
constexpr int LARGEST_SIDE = 4096;

struct Drawing {
    std::string name;
    std::string place; ///< of its source, for messages
    std::string svg;
    double width = 0, height = 0; ///< in units
    double density = 1;

    int pixelWidth() const;
    int pixelHeight() const;
    /// The density that whole pixels make of the wanted one.
    double trueDensity() const { return pixelWidth() / width; }

    /// Changes when the picture would.
    std::string fingerprint() const;
    Image draw(const Cache& cache) const;
};

/// Every texture below a folder, in name order, at `density` unless it names its own.
std::vector<Drawing> readDrawings(Library& library, const fs::path& folder, double density);

} // namespace vuzido::bake
