/// Random numbers that are the same on every platform for the same seed.
///
/// randomSource() is the program's unseeded source, for decorations and draws that need not repeat. The host seeds
/// it: from the system's entropy for players, from a fixed number for tests, so that any failure replays.
#pragma once

#include <cstdint>
#include <iterator>

namespace vuzido {

class Random final {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void setSeed(std::uint64_t seed) { _state = seed; }

    /// In [0, 1).
    double number();
    /// In [min, max).
    double between(double min, double max) { return min + number() * (max - min); }
    /// In [min, max); `min` when the range is empty.
    int integer(int min, int max);
    /// True with the given probability.
    bool chance(double probability = 0.5) { return number() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(const List& list) {
        return list[static_cast<std::size_t>(integer(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t _state;
};

Random& randomSource();

} // namespace vuzido
