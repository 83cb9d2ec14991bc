/*
 * Splits a chord symbol into root, quality and optional bass, and turns these into keys. Roots are
 * stored as keys of the lowest octave, where only the place within the octave counts; firstFrom
 * lifts them into the range a voice asks for.
 */
#include "bake/audio/Chord.h"

#include "bake/audio/Statement.h"

#include <cctype>
#include <map>

namespace vuzido::bake {
namespace {

constexpr int OCTAVE = 12;

// Semitones above the root. The order matters: degree() takes entry 1 for the third and entry 2
// for the fifth.
const std::map<std::string, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
};

std::optional<int> rootOf(std::string name) {
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name.front()))) {
        return std::nullopt;
    }
    // keyOf knows lower-case names with an octave digit, so `Bb` is looked up as `bb0`.
    name.front() = static_cast<char>(std::tolower(name.front()));
    return keyOf(name + "0");
}

int firstFrom(int lowest, int key) {
    // The second modulo mends a negative remainder: for lowest 55 and key 12, -43 % 12 is -7,
    // which becomes 5 and gives 60.
    return lowest + ((key - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

} // namespace

std::optional<Chord> Chord::parse(const std::string& symbol) {
    const std::vector<std::string> halves = splitAt(symbol, '/');
    const std::string& name = halves.front();
    // `Bbmaj7` splits into `Bb` and `maj7`.
    const std::string rootName = name.substr(0, name.find_first_not_of("#b", 1));
    const auto root = rootOf(rootName);
    const auto bass = halves.size() == 1 ? root : rootOf(halves.back());
    const auto quality = QUALITIES.find(name.substr(rootName.size()));
    if (!root || !bass || quality == QUALITIES.end()) {
        return std::nullopt;
    }
    Chord chord;
    chord._root = *root;
    chord._bass = *bass;
    chord._intervals = quality->second;
    return chord;
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : _intervals) {
        keys.push_back(firstFrom(lowest, _root + interval));
    }
    return keys;
}

std::optional<int> Chord::degree(int number, int lowest) const {
    if (number == 0) {
        return firstFrom(lowest, _bass);
    }
    // Degree 10 is a third one octave up: octaves 1, step 2, interval entry 1.
    const int octaves = (number - 1) / 7;
    const int step = (number - 1) % 7;
    if (step != 0 && step != 2 && step != 4) {
        return std::nullopt;
    }
    return firstFrom(lowest, _root) + _intervals[step / 2] + octaves * OCTAVE;
}

} // namespace vuzido::bake
