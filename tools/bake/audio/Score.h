#pragma once

/// A tune written as sections of bars, one line a voice, over a line of chords. docs/art.md has the notation.

#include "bake/audio/Chord.h"
#include "bake/audio/Orchestra.h"
#include "bake/audio/Statement.h"

#include <map>

namespace vuzido::bake {

class Score final {
public:
    /// Throws std::runtime_error on the first mistake.
    explicit Score(const std::vector<Statement>& statements);

    const std::vector<Note>& notes() const { return _notes; }
    double seconds() const { return secondsAt(_bars); }

    /// One turn of the loop, with the end's ring already sounding over the start.
    Waveform render() const;

private:
    struct Voice {
        int instrument;
        int lowest;
        int transposition;
        /// The share of its written length for which a note is held.
        double gate;
    };
    struct Bar {
        Statement source;
        std::vector<std::string> steps;
    };
    /// The bars of each voice, and of "chords".
    using Section = std::map<std::string, std::vector<Bar>>;

    void addVoice(const Statement& statement);
    void addSection(const Statement& statement);
    void addBars(const Statement& statement);
    void play(const Statement& statement);
    void playVoice(const Voice& voice, const std::vector<Bar>& bars, const std::vector<Bar>& chords);
    std::vector<int> keysOf(const std::string& step, const Voice& voice, const Chord& chord, const Bar& bar) const;
    double secondsAt(double bar) const;

    double _tempo = 120;
    double _swing = 0.5;
    std::vector<Instrument> _instruments;
    std::map<std::string, Voice> _voices;
    std::map<std::string, Section> _sections;
    Section* _openSection = nullptr;
    /// What the open section took from another one and has not yet replaced.
    Section _inherited;
    double _bars = 0;
    std::vector<Note> _notes;
};

} // namespace vuzido::bake
