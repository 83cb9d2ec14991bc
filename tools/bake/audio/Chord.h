#pragma once

/// A chord symbol such as `F`, `Dm7`, `Bbmaj7` or `C/E`, and the keys that an accompaniment takes from it.

#include <optional>
#include <string>
#include <vector>

namespace vuzido::bake {

class Chord final {
public:
    static std::optional<Chord> parse(const std::string& symbol);

    /// Every tone, in the octave from `lowest` up. Successive chords so move by the smallest steps.
    std::vector<int> voicing(int lowest) const;
    /// The tone of a degree (1, 3, 5, 8, 10 or 12) over the first root from `lowest` up; degree 0 is the bass note.
    std::optional<int> degree(int number, int lowest) const;

private:
    int _root = 0;
    int _bass = 0;
    std::vector<int> _intervals;
};

} // namespace vuzido::bake
