#pragma once

/// Stereo samples, and the few mastering steps that make every sound of the game sit at the same level.

#include <cstddef>
#include <vector>

namespace vuzido::bake {

struct Waveform {
    static constexpr int RATE = 44100;

    std::vector<float> left;
    std::vector<float> right;

    static size_t samplesIn(double seconds);

    size_t size() const { return left.size(); }
    void resize(size_t samples);
    float peakAt(size_t sample) const;

    /// Mixes another sound in from a sample on, growing to hold it.
    void add(const Waveform& other, size_t start, float gain);
    /// Cuts the sound to a loop's length and lets what rang on past the end sound over the start.
    void wrap(size_t samples);
    /// Drops the inaudible end and fades out what is left of it.
    void trim();

    /// The level, in decibels below full scale, of the loudest stretch of that length. Deep bass counts for little,
    /// as it does to the ear and on a phone.
    double loudness(size_t stretch) const;
    /// Brings `loudness(stretch)` to a level and ducks the peaks that would clip. Throws on silence.
    void master(double decibels, size_t stretch);
};

float gainOf(double decibels);

} // namespace vuzido::bake
