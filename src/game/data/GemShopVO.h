#pragma once

/// One pack of the gem shop.

#include <string>

namespace vuzido {

struct GemShopVO final {
    /// Also the name of the pack's picture.
    std::string id;
    std::string name;
    int reward = 0;
    int bonus = 0;
    int total = reward + bonus;
};

} // namespace vuzido
