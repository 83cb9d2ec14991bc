#pragma once

/// One item of the boost shop. Its id is its position in `Properties::shopItems()`.

#include <string>

namespace vuzido {

struct ShopItemVO final {
    /// Also the name of the item's title picture.
    std::string name;
    std::string img;
    std::string description;
    /// Social points, with the promotion already taken off.
    int price = 0;
};

} // namespace vuzido
