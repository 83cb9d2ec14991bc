/// What the player owns, as far as a failing network must not take it.
#pragma once

#include <cstdint>
#include <string>

namespace vuzido::soak {

struct Holdings {
    static Holdings current();

    int stars = 0;
    /// The gems, and the items at their price in gems: buying one changes nothing.
    std::int64_t worth = 0;

    std::string text() const;
    bool operator==(const Holdings&) const = default;
};

} // namespace vuzido::soak
