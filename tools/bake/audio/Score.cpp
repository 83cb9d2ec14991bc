/*
 * Reads a score in one pass over its statements, so what a line refers to must stand above it:
 * voices before their bars, sections before `play`. Bars are only stored at first; `play` turns
 * them into notes with times in seconds, one section after another, while `_bars` tells how far
 * the tune has come. Rendering then performs the collected notes and folds the sound into a loop.
 */
#include "bake/audio/Score.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace vuzido::bake {
namespace {

constexpr int BEATS_PER_BAR = 4;
constexpr double MUSIC_DECIBELS = -17;
constexpr Statement::Range MIDI_VALUE{0, 127};

constexpr int ACCENTED_VELOCITY = 116;
constexpr int ON_BEAT_VELOCITY = 98;
constexpr int OFF_BEAT_VELOCITY = 88;
constexpr int SOFT_VELOCITY = 64;

const std::map<std::string, int> DRUMS = {
    {"kick", 36},  {"rim", 37},   {"snare", 38}, {"clap", 39}, {"hat", 42},   {"floor", 43}, {"open", 46},
    {"tom", 47},   {"crash", 49}, {"high", 50},  {"tamb", 54}, {"bongo", 60}, {"slap", 62},  {"conga", 63},
    {"tumba", 64}, {"block", 76}, {"knock", 77}, {"ting", 81}, {"shake", 82},
};

/// Takes the mark of an accented (`!`) or soft (`?`) step off its end.
int takeVelocity(std::string& step, bool onBeat) {
    const char mark = step.back();
    if (mark != '!' && mark != '?') {
        return onBeat ? ON_BEAT_VELOCITY : OFF_BEAT_VELOCITY;
    }
    step.pop_back();
    return mark == '!' ? ACCENTED_VELOCITY : SOFT_VELOCITY;
}

Chord chordOf(const std::string& symbol, const Statement& source) {
    const auto chord = Chord::parse(symbol);
    if (!chord) {
        source.fail(fmt::format("'{}' is not a chord", symbol));
    }
    return *chord;
}

} // namespace

Score::Score(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
        if (statement.keyword == "tempo") {
            statement.allowOptions({"swing"});
            // `play` works out seconds as soon as it is read, so the tempo and swing must be set
            // before the first one.
            _tempo = statement.toNumber(statement.word(0), {30, 300});
            _swing = statement.number("swing", 0.5, {0.5, 0.75});
        } else if (statement.keyword == "voice") {
            addVoice(statement);
        } else if (statement.keyword == "section") {
            addSection(statement);
        } else if (statement.keyword == "play") {
            play(statement);
        } else {
            addBars(statement);
        }
    }
    // A tune made of nothing but rests ends here too.
    if (_notes.empty()) {
        throw std::runtime_error("the score plays nothing");
    }
}

Waveform Score::render() const {
    Waveform sound = perform(_instruments, _notes);
    // The loop's length comes from the bars played, not from the sound, which runs on into the
    // tail that perform() adds.
    sound.wrap(Waveform::samplesIn(seconds()));
    sound.master(MUSIC_DECIBELS, sound.size());
    return sound;
}

void Score::addVoice(const Statement& statement) {
    statement.allowOptions({"program", "kit", "volume", "pan", "reverb", "from", "octave", "gate"});
    if (_instruments.size() == MOST_INSTRUMENTS) {
        statement.fail("too many voices");
    }
    const auto whole = [&](const std::string& option, int fallback, Statement::Range range) {
        return static_cast<int>(statement.number(option, fallback, range));
    };
    const bool drums = statement.options.contains("kit");
    // The index is taken before the instrument is appended below, so the two statements must stay
    // in this order.
    _voices[statement.word(0)] = {.instrument = static_cast<int>(_instruments.size()),
                                  .lowest = statement.toKey(statement.text("from", "g3")),
                                  .transposition = 12 * whole("octave", 0, {-2, 2}),
                                  .gate = statement.number("gate", 0.92, {0.1, 1})};
    _instruments.push_back({.program = whole(drums ? "kit" : "program", 1, {1, 128}),
                            .drums = drums,
                            .volume = whole("volume", 100, MIDI_VALUE),
                            .pan = 64 + whole("pan", 0, {-63, 63}),
                            .reverb = whole("reverb", 40, MIDI_VALUE)});
}

void Score::addSection(const Statement& statement) {
    statement.allowOptions({"like"});
    const std::string model = statement.text("like", "");
    if (!model.empty() && !_sections.contains(model)) {
        statement.fail(fmt::format("there is no section '{}'", model));
    }
    // The model's bars are copied, so later changes to either section leave the other alone.
    _inherited = model.empty() ? Section() : _sections.at(model);
    // The pointer stays valid as more sections are added, since a std::map does not move its
    // elements. Opening a name again starts that section afresh.
    _openSection = &(_sections[statement.word(0)] = _inherited);
}

void Score::addBars(const Statement& statement) {
    if (statement.keyword != "chords" && !_voices.contains(statement.keyword)) {
        statement.fail(fmt::format("there is no voice '{}'", statement.keyword));
    }
    if (!_openSection) {
        statement.fail("bars belong in a section");
    }
    statement.allowOptions({});
    std::vector<Bar>& bars = (*_openSection)[statement.keyword];
    // The first line for a voice replaces the bars taken from the model, and the erase marks that
    // as done; further lines for the voice then append.
    if (_inherited.erase(statement.keyword) > 0) {
        bars.clear();
    }
    // Each bar carries its statement, so that a mistake found only in `play` can still name its
    // line.
    bars.push_back({statement});
    for (const std::string& word : statement.words) {
        if (word == "|") {
            bars.push_back({statement});
        } else {
            bars.back().steps.push_back(word);
        }
    }
    // Every stored bar has at least one step, which playVoice needs as it divides by the count. A
    // `|` at either end of a line fails here.
    for (const Bar& bar : bars) {
        if (bar.steps.empty()) {
            statement.fail("a bar is empty");
        }
    }
}

void Score::play(const Statement& statement) {
    for (const std::string& name : statement.words) {
        // The chords set the length of a section, so one without them cannot be played. A voice
        // without bars is merely silent.
        if (!_sections.contains(name) || !_sections.at(name).contains("chords")) {
            statement.fail(fmt::format("there is no section '{}' with chords", name));
        }
        const Section& section = _sections.at(name);
        const std::vector<Bar>& chords = section.at("chords");
        for (const auto& [voiceName, voice] : _voices) {
            if (section.contains(voiceName)) {
                playVoice(voice, section.at(voiceName), chords);
            }
        }
        // Moves on only after all voices are done, since playVoice takes `_bars` as the start of
        // the section.
        _bars += static_cast<double>(chords.size());
    }
}

void Score::playVoice(const Voice& voice, const std::vector<Bar>& bars, const std::vector<Bar>& chords) {
    // Two bars under eight bars of chords are played four times; three would break off in the
    // middle and are refused.
    if (chords.size() % bars.size() != 0) {
        bars.back().source.fail(fmt::format("{} bars do not repeat evenly over {}", bars.size(), chords.size()));
    }
    // Index of the first note of the latest sounding step, up to the end of the list. It starts at
    // the end, so that a `-` at the opening of a section cannot stretch notes of another voice,
    // and it lives outside the loop, so that notes can be held over a bar line.
    size_t firstHeld = _notes.size();
    for (size_t index = 0; index < chords.size(); ++index) {
        const Bar& bar = bars[index % bars.size()];
        const Bar& harmony = chords[index];
        const size_t count = bar.steps.size();
        const auto timeOf = [&](size_t place) {
            // Steps share a bar evenly: place 4 of 8 in the bar with index 2 lies at 2.5 bars. A
            // place equal to the count is the start of the next bar.
            return secondsAt(_bars + static_cast<double>(index * count + place) / static_cast<double>(count));
        };
        for (size_t place = 0; place < count; ++place) {
            std::string step = bar.steps[place];
            if (step != "-") {
                // For a rest this leaves no notes to hold, so a `-` after a `.` stays silent.
                firstHeld = _notes.size();
            }
            if (step != "-" && step != ".") {
                // True where a step falls on a beat: places 0, 2, 4 and 6 of 8, or 0 and 3 of 6.
                const int velocity = takeVelocity(step, place * BEATS_PER_BAR % count == 0);
                // Chords share their bar evenly too: with two of them over 8 steps, places 0 to 3
                // take the first and 4 to 7 the second.
                const Chord chord = chordOf(harmony.steps[place * harmony.steps.size() / count], harmony.source);
                for (const int key : keysOf(step, voice, chord, bar)) {
                    _notes.push_back({voice.instrument, key + voice.transposition, velocity, timeOf(place)});
                }
            }
            // Measured anew from the note's start at each held step, so the gate applies to the
            // whole length: three steps of 0.25 seconds at 0.92 give 0.69.
            for (size_t held = firstHeld; held < _notes.size(); ++held) {
                _notes[held].seconds = (timeOf(place + 1) - _notes[held].start) * voice.gate;
            }
        }
    }
}

std::vector<int> Score::keysOf(const std::string& step, const Voice& voice, const Chord& chord, const Bar& bar) const {
    if (step == "x") {
        return chord.voicing(voice.lowest);
    }
    std::vector<int> keys;
    for (const std::string& name : splitAt(step, '+')) {
        // Tried as a plain note name first; a drum voice or a leading digit then overrides the
        // result, even with nothing. A degree the chord lacks, such as 7, so ends in the failure
        // below.
        std::optional<int> key = keyOf(name);
        if (_instruments[voice.instrument].drums) {
            key = DRUMS.contains(name) ? std::optional(DRUMS.at(name)) : std::nullopt;
        } else if (std::isdigit(static_cast<unsigned char>(name[0]))) {
            key = chord.degree(static_cast<int>(bar.source.toNumber(name, {0, 15})), voice.lowest);
        }
        if (!key) {
            bar.source.fail(fmt::format("'{}' cannot play '{}'", bar.source.keyword, name));
        }
        keys.push_back(*key);
    }
    return keys;
}

double Score::secondsAt(double bar) const {
    double beat = 0;
    const double part = std::modf(bar * BEATS_PER_BAR, &beat);
    // Stretches the first half of each beat to the swing's share and squeezes the second into the
    // rest; whole beats do not move. With swing 0.6, the half beat lands at 0.6 and three quarters
    // at 0.8. At 0.5 both branches give back the part unchanged.
    const double swung = part < 0.5 ? 2 * part * _swing : 1 - 2 * (1 - part) * (1 - _swing);
    return (beat + swung) * 60 / _tempo;
}

} // namespace vuzido::bake
