/// A table of choices, some likelier than others.
#pragma once

#include "platform/runtime/Random.h"

namespace vuzido::soak {

template <class Choice>
struct Odds {
    int weight;
    Choice choice;
};

// The upper bound of the lot is exclusive, or the walk could leave the table. With weights 60, 8
// and 4, a lot of 65 leaves 5 after the first entry and takes the second.
template <class Choice, std::size_t COUNT>
const Choice& draw(Random& random, const Odds<Choice> (&table)[COUNT]) {
    int total = 0;
    for (const Odds<Choice>& entry : table) {
        total += entry.weight;
    }
    const Odds<Choice>* entry = table;
    for (int lot = random.integer(0, total); lot >= entry->weight; ++entry) {
        lot -= entry->weight;
    }
    return entry->choice;
}

} // namespace vuzido::soak
