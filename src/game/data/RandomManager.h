#pragma once

/// The board's seeded random source: the same seed and the same order of draws give the same boards on every host.
/// Decorations and other draws that must not disturb that order use the runtime's `Random`.
/// A draw before the first `setSeed` throws `std::logic_error`.

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace vuzido {

class RandomManager final {
public:
    RandomManager() = delete;

    /// Back to the unseeded state.
    static void reset();

    static std::uint32_t seed();
    /// Restarts the sequence, also when the seed is the same.
    static void setSeed(std::uint32_t seed);
    static void nextSeed();

    /// In [0, 1).
    static double random();
    /// In [min, max); `min` when that range is empty.
    static int integer(int min, int max);
    static bool boolean(double chance = 0.5);

    /// An element at an index in [minIndex, maxIndex), which must not be empty.
    template <typename List>
    static auto array(const List& list, int minIndex, int maxIndex) {
        return list[integer(minIndex, maxIndex)];
    }

    template <typename List>
    static auto array(const List& list, int minIndex = 0) {
        return array(list, minIndex, static_cast<int>(std::size(list)));
    }

    /// A shuffled copy. A list of fewer than two elements draws nothing.
    template <typename List>
    static List shuffleArray(List list) {
        if (list.size() < 2)
            return list;
        const auto last = static_cast<double>(list.size() - 1);
        for (auto& element : list)
            std::swap(element, list[std::lround(random() * last)]);
        return list;
    }
};

} // namespace vuzido
