#pragma once

/// A weekly prize, as the member's profile lists it.

#include <string>

namespace vuzido {

struct PrizeVO final {
    static constexpr char GEMS[] = "gems";
    static constexpr char PHYSICAL[] = "physical";

    double id = 0;
    /// Whether the player has been told of it.
    bool notified = false;
    /// The number of gems, or the title of a physical prize.
    std::string prize;
    std::string type;
    std::string imageURL;
    /// The friend that a matching prize came from; empty for a plain prize.
    std::string from;
};

} // namespace vuzido
