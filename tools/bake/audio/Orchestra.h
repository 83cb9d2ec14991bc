#pragma once

/// Plays notes on the General MIDI instruments of the FluidR3 sound font, in a small hall.

#include "bake/audio/Waveform.h"

#include <vector>

namespace vuzido::bake {

struct Instrument {
    /// The General MIDI program, counted from 1 as the charts do; for drums, the kit.
    int program = 1;
    bool drums = false;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
};

struct Note {
    /// An index into the instruments.
    int instrument = 0;
    int key = 60;
    int velocity = 100;
    double start = 0;
    double seconds = 0;
};

constexpr size_t MOST_INSTRUMENTS = 16;

/// The sound goes on after the last note until the hall is quiet.
Waveform perform(const std::vector<Instrument>& instruments, const std::vector<Note>& notes);

} // namespace vuzido::bake
