/*
 * Renders notes offline with FluidSynth. Each note becomes a press and a release, sorted by
 * sample; the synthesizer is run up to the time of an event, then given the event, so that changes
 * fall on the exact sample. An instrument's index doubles as its MIDI channel, which ties the
 * notes to the programs that seat() selects.
 */
#include "bake/audio/Orchestra.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace vuzido::bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double TAIL_SECONDS = 4;
constexpr int DRUM_BANK = 128;
constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

/// A key going down or, with no velocity, up.
struct KeyEvent {
    // The default comparison goes through the members as they are declared: sample must stay first
    // and velocity second, since a release has velocity 0 and so sorts before a press at the same
    // sample.
    size_t sample;
    int velocity;
    int channel;
    int key;

    /// In time order, releases first, so that a repeated note is not cut off by the end of the one before.
    auto operator<=>(const KeyEvent&) const = default;
};

Settings hallSettings() {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Waveform::RATE);
    // The font is compressed: unpacking only the instruments in use saves seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    return settings;
}

Synth makeSynth(fluid_settings_t* settings) {
    // The first synthesizer fills the library's global tables, unguarded.
    static std::mutex globalTables;
    const std::lock_guard lock(globalTables);
    return {new_fluid_synth(settings), delete_fluid_synth};
}

void seat(fluid_synth_t* synth, const std::vector<Instrument>& instruments) {
    // The last argument leaves the channels' presets alone; the loop below selects each one
    // itself.
    const int font = fluid_synth_sfload(synth, SOUND_FONT, 0);
    if (font == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("{} is missing: install fluidr3mono-gm-soundfont", SOUND_FONT));
    }
    int channel = 0;
    for (const Instrument& instrument : instruments) {
        const int bank = instrument.drums ? DRUM_BANK : 0;
        // Programs are counted from 1 in Instrument but from 0 in the synthesizer.
        if (fluid_synth_program_select(synth, channel, font, bank, instrument.program - 1) == FLUID_FAILED) {
            throw std::runtime_error(fmt::format("the sound font has no program {}", instrument.program));
        }
        fluid_synth_cc(synth, channel, VOLUME_CONTROL, instrument.volume);
        fluid_synth_cc(synth, channel, PAN_CONTROL, instrument.pan);
        fluid_synth_cc(synth, channel, REVERB_CONTROL, instrument.reverb);
        ++channel;
    }
}

std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({Waveform::samplesIn(note.start), note.velocity, note.instrument, note.key});
        events.push_back({Waveform::samplesIn(note.start + note.seconds), 0, note.instrument, note.key});
    }
    // The comparison covers every member, so events that tie are identical and an unstable sort
    // still gives one fixed order.
    std::sort(events.begin(), events.end());
    return events;
}

} // namespace

Waveform perform(const std::vector<Instrument>& instruments, const std::vector<Note>& notes) {
    // Declared before the synthesizer, so destroyed after it: the synthesizer uses the settings as
    // long as it lives.
    const Settings settings = hallSettings();
    const Synth synth = makeSynth(settings.get());
    seat(synth.get(), instruments);

    Waveform sound;
    const auto playUntil = [&](size_t sample) {
        const auto from = static_cast<int>(sound.size());
        // The buffers must grow before the write, which fills both channels from the old end on,
        // one float after another.
        sound.resize(sample);
        fluid_synth_write_float(synth.get(), static_cast<int>(sample) - from, sound.left.data(), from, 1,
                                sound.right.data(), from, 1);
    };
    for (const KeyEvent& event : keyEvents(notes)) {
        // Events on the same sample, as in a chord, are all sent with no sound rendered between
        // them.
        if (event.sample > sound.size()) {
            playUntil(event.sample);
        }
        // A note-on with velocity 0 counts as a note-off in MIDI, so releases take this path too.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    // Releases are events as well, so the tail starts after the last key is up. Without notes, the
    // tail is all there is.
    playUntil(sound.size() + Waveform::samplesIn(TAIL_SECONDS));
    return sound;
}

} // namespace vuzido::bake
