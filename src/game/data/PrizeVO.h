#pragma once

/// A weekly prize, as the member's profile lists it.

#include "game/data/Pops.h"

#include <string>
#include <string_view>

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

    /// The id of the popup that shows it; empty for a type that the game does not know.
    std::string_view popup() const {
        if (type == GEMS)
            return Pops::PRIZE;
        return type == PHYSICAL ? std::string_view(Pops::PHYSICAL_PRIZE) : std::string_view();
    }
};

} // namespace vuzido
