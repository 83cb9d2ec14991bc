/// Fits rectangles on one page.
#pragma once

#include "bake/image/Image.h"

#include <optional>

namespace vuzido::bake {

struct Packing {
    int width = 0, height = 0;
    std::vector<Box> boxes; ///< in the order given
};

/// Places the boxes without overlap on a small page of at most `limit` a side, or gives nothing if they do not fit.
std::optional<Packing> pack(const std::vector<Box>& boxes, int limit);

} // namespace vuzido::bake
