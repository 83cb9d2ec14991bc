/*
 * Mixes stereo sounds, shapes their ends and brings them to a wanted level. master() measures the
 * sound with loudness(), turns the difference into one gain and has limiterGains() lower that gain
 * around peaks. Both channels share the resulting curve, so the stereo balance does not shift.
 * They must stay equally long, as size() looks at the left one alone.
 */
#include "bake/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vuzido::bake {
namespace {

/// Leaves room for the overshoot that MP3 coding adds.
constexpr double CEILING_DECIBELS = -2.5;
constexpr double LIMITER_ATTACK_SECONDS = 0.01;
constexpr double LIMITER_RELEASE_SECONDS = 0.15;
constexpr double INAUDIBLE_DECIBELS = -42;
constexpr double SILENT_DECIBELS = -90;
constexpr double FADE_SECONDS = 0.02;
constexpr double BASS_HERTZ = 120;

/// Gains that keep every sample under the ceiling and change slowly enough not to be heard.
std::vector<float> limiterGains(const Waveform& sound, float gain) {
    const size_t size = sound.size();
    const float ceiling = gainOf(CEILING_DECIBELS);
    std::vector<float> gains(size);
    for (size_t i = 0; i < size; ++i) {
        // The wanted gain, or less where it would lift a peak over the ceiling: with a ceiling of
        // 0.75 and a gain of 2, a peak of 0.2 keeps 2, but one of 0.5 gets 0.75 / 0.5 = 1.5.
        gains[i] = ceiling / std::max(ceiling / gain, sound.peakAt(i));
    }
    // Both sweeps go twice round, so that the gain has no step at a loop's seam.
    const float release = gain / static_cast<float>(Waveform::samplesIn(LIMITER_RELEASE_SECONDS));
    const float attack = gain / static_cast<float>(Waveform::samplesIn(LIMITER_ATTACK_SECONDS));
    // Forwards, a gain recovers by at most `release` a sample; backwards, it starts to fall before
    // the peak arrives. Both sweeps only lower gains, so the ceiling still holds.
    for (size_t i = 1; i < 2 * size; ++i) {
        gains[i % size] = std::min(gains[i % size], gains[(i - 1) % size] + release);
    }
    for (size_t i = 2 * size - 1; i > 0; --i) {
        gains[(i - 1) % size] = std::min(gains[(i - 1) % size], gains[i % size] + attack);
    }
    return gains;
}

} // namespace

float gainOf(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

size_t Waveform::samplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * RATE));
}

void Waveform::resize(size_t samples) {
    left.resize(samples);
    right.resize(samples);
}

float Waveform::peakAt(size_t sample) const {
    return std::max(std::abs(left[sample]), std::abs(right[sample]));
}

void Waveform::add(const Waveform& other, size_t start, float gain) {
    resize(std::max(size(), start + other.size()));
    for (size_t i = 0; i < other.size(); ++i) {
        left[start + i] += other.left[i] * gain;
        right[start + i] += other.right[i] * gain;
    }
}

void Waveform::wrap(size_t samples) {
    // A tail longer than the loop goes round again: with a loop of 4, samples 4 and 8 both land on
    // 0.
    for (size_t i = samples; i < size(); ++i) {
        left[i % samples] += left[i];
        right[i % samples] += right[i];
    }
    resize(samples);
}

void Waveform::trim() {
    const float inaudible = gainOf(INAUDIBLE_DECIBELS);
    size_t end = size();
    while (end > 0 && peakAt(end - 1) < inaudible) {
        --end;
    }
    const size_t fade = samplesIn(FADE_SECONDS);
    resize(end + fade);
    for (size_t i = 0; i < fade; ++i) {
        const float gain = 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
        left[end + i] *= gain;
        right[end + i] *= gain;
    }
}

double Waveform::loudness(size_t stretch) const {
    const double smoothing = 2 * std::numbers::pi * BASS_HERTZ / RATE;
    std::vector<double> energyUpTo(size() + 1);
    double bass = 0;
    double loudest = 0;
    for (size_t i = 0; i < size(); ++i) {
        const double middle = (left[i] + right[i]) / 2;
        bass += (middle - bass) * smoothing;
        energyUpTo[i + 1] = energyUpTo[i] + (middle - bass) * (middle - bass);
        // The running sums make the energy of the last `stretch` samples a single subtraction.
        loudest = std::max(loudest, energyUpTo[i + 1] - energyUpTo[i + 1 - std::min(i + 1, stretch)]);
    }
    // Dividing by the whole stretch, which must not be zero, makes a shorter sound measure
    // quieter. Silence gives minus infinity, which master() rejects.
    return 10 * std::log10(loudest / static_cast<double>(stretch));
}

void Waveform::master(double decibels, size_t stretch) {
    const double level = loudness(stretch);
    if (level < SILENT_DECIBELS) {
        throw std::runtime_error("the sound is silent");
    }
    const std::vector<float> gains = limiterGains(*this, gainOf(decibels - level));
    for (size_t i = 0; i < size(); ++i) {
        left[i] *= gains[i];
        right[i] *= gains[i];
    }
}

} // namespace vuzido::bake
