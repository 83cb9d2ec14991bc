/*
 * Renders the layers of an effect one after another and mixes them. A layer statement goes through
 * the LAYERS table to its function; tones and noise hand shape() a generator that is called once a
 * sample, while notes are played by the orchestra. Each layer is measured and brought to a common
 * loudness before its own gain applies, and the finished mix is then mastered to the effect level
 * plus whatever `level` statements add.
 */
#include "bake/audio/Recipe.h"

#include "bake/audio/Orchestra.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace vuzido::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double EFFECT_DECIBELS = -16;
/// About the time over which the ear adds up a short sound.
constexpr double HEARING_SECONDS = 0.1;
// The lower bound above zero matters: lengths and attacks are used as divisors.
constexpr Statement::Range SECONDS{0.001, 10};
constexpr Statement::Range DECIBELS{-60, 12};

/// The strength of each harmonic. Few enough that nothing sounds harsh.
const std::map<std::string, std::vector<double>> WAVES = {
    {"sine", {1}},
    {"round", {1, 0.3, 0.1}},
    {"hollow", {1, 0, 0.33, 0, 0.15, 0, 0.06}},
    {"buzz", {1, 0.5, 0.33, 0.25, 0.2, 0.15, 0.11, 0.08, 0.05, 0.03}},
};

/// A pitch that passes evenly through its stops, written `300>900>c5` in hertz or as notes.
class Glide final {
public:
    explicit Glide(const Statement& layer) {
        for (const std::string& stop : splitAt(layer.word(0), '>')) {
            const auto key = keyOf(stop);
            // Key 69 is the A of 440 hertz and twelve keys double the pitch, so `c5`, key 72,
            // gives about 523 hertz.
            _stops.push_back(key ? 440 * std::exp2((*key - 69) / 12.0) : layer.toNumber(stop, {20, 12000}));
        }
    }

    double hertzAt(double progress) const {
        // The whole part of the place picks the stop, the fraction the way to the next one. For
        // `300>900>c5`, progress 0.25 gives place 0.5, halfway from 300 to 900.
        const double place = progress * static_cast<double>(_stops.size() - 1);
        const auto from = static_cast<size_t>(place);
        // With a single stop there is no next one; the clamp makes it its own target and the pitch
        // stays put.
        const double to = _stops[std::min(from + 1, _stops.size() - 1)];
        // Equal times give equal ratios, hence equal musical intervals: halfway from 300 to 900 is
        // about 520 hertz, not 600.
        return _stops[from] * std::pow(to / _stops[from], place - static_cast<double>(from));
    }

private:
    std::vector<double> _stops;
};

/// Runs a generator along the layer's glide, under its envelope: a rise, then a fall to nothing.
Waveform shape(const Statement& layer, const std::function<double(double hertz, double time)>& generate) {
    const Glide glide(layer);
    const double length = layer.number("length", 0.2, SECONDS);
    const double attack = layer.number("attack", 0.004, SECONDS);
    const double decay = layer.number("decay", 2, {0.1, 20});
    const double flutter = layer.number("flutter", 0, {0, 200});
    Waveform sound;
    for (size_t i = 0; i < Waveform::samplesIn(length); ++i) {
        const double time = static_cast<double>(i) / Waveform::RATE;
        // With the default decay of 2, the fall has come down to a quarter at half the length.
        // Flutter swings the strength between 1 and 0.2; at 0 the cosine stays 1 and changes
        // nothing.
        const double envelope = std::min(time / attack, 1.0) * std::pow(1 - time / length, decay) *
                                (0.6 + 0.4 * std::cos(TURN * flutter * time));
        // Generators keep state from call to call, so they must be called exactly once a sample
        // and in order.
        sound.left.push_back(static_cast<float>(envelope * generate(glide.hertzAt(time / length), time)));
    }
    sound.right = sound.left;
    return sound;
}

Waveform tone(const Statement& layer) {
    // The list must also name what others read from the same statement: `at` and `gain` in
    // renderRecipe, the envelope options in shape().
    layer.allowOptions({"at", "gain", "length", "attack", "decay", "flutter", "wave", "vibrato"});
    const auto wave = WAVES.find(layer.text("wave", "sine"));
    if (wave == WAVES.end()) {
        layer.fail("a wave is sine, round, hollow or buzz");
    }
    const double vibrato = layer.number("vibrato", 0, {0, 200});
    double phase = 0;
    return shape(layer, [&](double hertz, double time) {
        // The phase is summed up step by step. Taking hertz times time instead would make the wave
        // jump whenever the pitch glides. Vibrato bends the pitch by up to 4 percent either way.
        phase += TURN * hertz * (1 + 0.04 * std::sin(TURN * vibrato * time)) / Waveform::RATE;
        double sample = 0;
        double harmonic = 0;
        for (const double strength : wave->second) {
            // Incremented before use: the first strength belongs to the fundamental, the second to
            // twice its frequency.
            sample += strength * std::sin(++harmonic * phase);
        }
        return sample;
    });
}

/// White noise through a state-variable band-pass filter. With `sparks`, only that many grains of it a second.
Waveform noise(const Statement& layer) {
    layer.allowOptions({"at", "gain", "length", "attack", "decay", "flutter", "focus", "sparks"});
    // A higher focus means less damping, so a narrower and stronger band; the levelling in
    // renderRecipe evens out the strength.
    const double damping = 1 / layer.number("focus", 1, {0.3, 40});
    const double density = layer.number("sparks", Waveform::RATE, {1, Waveform::RATE}) / Waveform::RATE;
    // Left at its default seed, so that a recipe gives the same noise on every run. The standard
    // fixes this generator's sequence, but not the results of its distributions, so draw() divides
    // by hand.
    std::mt19937 random;
    const auto draw = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    double bandState = 0;
    double lowState = 0;
    return shape(layer, [&](double hertz, double) {
        // The second draw happens only for a grain and spreads it over -1 to 1.
        const double input = draw() < density ? 2 * draw() - 1 : 0;
        // The tangent makes up for the warping of frequencies in the digital filter, so that the
        // band is centred on the asked hertz.
        const double step = std::tan(TURN / 2 * hertz / Waveform::RATE);
        const double band = (bandState + step * (input - lowState)) / (1 + step * (step + damping));
        // Both states are carried to the next sample, and the low state must be updated from the
        // new band value.
        bandState = 2 * band - bandState;
        lowState += 2 * step * band;
        return band;
    });
}

Waveform notes(const Statement& layer) {
    layer.allowOptions({"at", "gain", "length", "program", "every", "reverb"});
    const Instrument instrument{.program = static_cast<int>(layer.number("program", 1, {1, 128})),
                                .reverb = static_cast<int>(layer.number("reverb", 30, {0, 127}))};
    const double every = layer.number("every", 0.08, SECONDS);
    const double length = layer.number("length", every, SECONDS);
    std::vector<Note> run;
    double start = 0;
    // Words follow one another and names joined by `+` sound together: `c4+e4 g4` starts two notes
    // at 0 and one at 0.08 seconds by default.
    for (const std::string& step : layer.words) {
        for (const std::string& name : splitAt(step, '+')) {
            run.push_back({.key = layer.toKey(name), .start = start, .seconds = length});
        }
        start += every;
    }
    return perform({instrument}, run);
}

// A new kind of layer needs an entry here and a mention in the message of renderRecipe.
const std::map<std::string, Waveform (*)(const Statement&)> LAYERS = {
    {"tone", tone}, {"noise", noise}, {"notes", notes}};

} // namespace

Waveform renderRecipe(const std::vector<Statement>& statements) {
    const size_t stretch = Waveform::samplesIn(HEARING_SECONDS);
    Waveform mix;
    double level = EFFECT_DECIBELS;
    for (const Statement& statement : statements) {
        if (statement.keyword == "level") {
            level += statement.toNumber(statement.word(0), DECIBELS);
            continue;
        }
        if (!LAYERS.contains(statement.keyword)) {
            statement.fail(fmt::format("'{}' is not tone, noise, notes or level", statement.keyword));
        }
        // Layers are made equally loud first, so that `gain` means the same on each.
        const Waveform layer = LAYERS.at(statement.keyword)(statement);
        const double loudness = layer.loudness(stretch);
        // A loudness that is not finite would make the gain below infinite or undefined.
        if (!std::isfinite(loudness)) {
            statement.fail("the layer is silent");
        }
        // A layer measured at -23 decibels with a gain of -3 is raised by 20.
        mix.add(layer, Waveform::samplesIn(statement.number("at", 0, {0, 10})),
                gainOf(statement.number("gain", 0, DECIBELS) - loudness));
    }
    mix.master(level, stretch);
    mix.trim();
    return mix;
}

} // namespace vuzido::bake
