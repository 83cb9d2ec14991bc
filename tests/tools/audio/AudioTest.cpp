/*
 * Checks that scores and recipes become the right sound, and that faulty ones are refused with a
 * message naming the mistake. Texts go through statementsOf into a Score or a recipe; sound is
 * encoded as MP3, brought back by decode and measured as a Waveform by its length, peaks and
 * levels. The effects are rendered here from their sources, while the tunes are read as MP3 files
 * baked beforehand.
 */
#include "bake/audio/Audio.h"
#include "bake/audio/Mp3.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"

#include <gmock/gmock.h>
#include <mpg123.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace vuzido::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path SOURCES = VUZIDO_AUDIO_SOURCES;
const std::filesystem::path BAKED_SOUNDS = VUZIDO_BAKED_SOUNDS;

std::vector<Statement> statementsOf(const std::string& text) {
    std::istringstream source(text);
    return readStatements(source);
}

/// What a player hears: decoded by another library than the one that encoded it.
Waveform decode(const std::string& mp3) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    // With the other formats cleared, output can come only in the one set next, so the loop below
    // may count on interleaved pairs of floats.
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), Waveform::RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size());
    Waveform sound;
    std::vector<float> block(8192);
    // A read may report a new format without giving a sample, which is not the end. The read that
    // runs out of input can still bring samples, so the block is stored before the status is
    // tested.
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), block.size() * sizeof(float), &bytes);
        for (size_t i = 0; i < bytes / sizeof(float); i += 2) {
            sound.left.push_back(block[i]);
            sound.right.push_back(block[i + 1]);
        }
    }
    return sound;
}

float peakOf(const Waveform& sound) {
    float peak = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        peak = std::max(peak, sound.peakAt(i));
    }
    return peak;
}

TEST(Score, PlaysNotesDegreesAndInheritedBarsInTime) {
    const Score score(statementsOf(R"(
        tempo 60 swing=0.75
        voice bass from=c2 gate=1
        voice tune gate=0.5
        section first
        chords F Am/E
        bass 3 0
        tune . f#5 - - . . . .   # starts on a swung off-beat
        section second like=first
        tune .
        play first second)"));
    std::vector<std::tuple<int, double, double>> played;
    for (const Note& note : score.notes()) {
        played.emplace_back(note.key, note.start, note.seconds);
    }
    // The bar lasts 4 s, and its two chords and two bass steps take 2 s each: degree 3 of F is A
    // (45), and 0 over Am/E is the E after the slash (40). The tune has eight steps of 0.5 s;
    // swing moves f#5 from 0.5 to 0.75, it is held until 2, and the gate halves those 1.25 s to
    // 0.625. The second section inherits the bass at 4 s and silences the tune.
    EXPECT_EQ(played, (decltype(played){{45, 0, 2}, {40, 2, 2}, {78, 0.75, 0.625}, {45, 4, 2}, {40, 6, 2}}));
    EXPECT_EQ(score.seconds(), 8);
}

TEST(Score, LoopsWithoutGapOrClickAndAlwaysGivesTheSameBytes) {
    const Score score(statementsOf("voice flute program=74 gate=1\nsection a\nchords C\nflute . . . c4\nplay a"));
    const std::string mp3 = encodeMp3(score.render(), Channels::Stereo);
    // Compared by == inside EXPECT_TRUE, so that a mismatch does not print two whole MP3 files.
    EXPECT_TRUE(mp3 == encodeMp3(score.render(), Channels::Stereo));

    const Waveform heard = decode(mp3);
    ASSERT_EQ(heard.size(), Waveform::samplesIn(2));
    Waveform opening = heard;
    // The bar lasts 2 s and c4 takes its last quarter, from 1.5 s, so the first 10 ms can hold
    // nothing but its tail, carried over the end.
    opening.resize(Waveform::samplesIn(0.01));
    EXPECT_GT(peakOf(opening), 0.1) << "the last note rings on over the start";
    EXPECT_NEAR(heard.left.front(), heard.left.back(), 0.06);
}

TEST(Audio, EveryEffectIsEvenlyLoudAndNeitherClipsNorClicks) {
    for (const auto& entry : std::filesystem::directory_iterator(SOURCES / "effects")) {
        SCOPED_TRACE(entry.path().filename());
        const Waveform heard = decode(renderAudio(entry.path()));
        // An empty sound stops the test here, as the index of its last sample would wrap around
        // below zero.
        ASSERT_GT(heard.size(), 0);
        EXPECT_LT(peakOf(heard), 0.9);
        EXPECT_NEAR(heard.loudness(Waveform::samplesIn(0.1)), -17, 4.5);
        EXPECT_LT(heard.peakAt(heard.size() - 1), 0.01);
    }
}

/// The RMS level of a stretch, in decibels below full scale.
double levelOf(const Waveform& sound, size_t from, size_t samples) {
    double sum = 0;
    for (size_t i = from; i < from + samples; ++i) {
        sum += sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i];
    }
    // The small term keeps silence at -120 dB, where the logarithm of 0 would be minus infinity. A
    // steady 0.01 on both sides has a mean square of 0.0001, which is -40 dB, the limit used for
    // the tunes.
    return 10 * std::log10(sum / (2.0 * static_cast<double>(samples)) + 1e-12);
}

// The tunes play in a loop, so that their end runs on into their start as though it were one bar to the next.
TEST(Audio, EveryTuneLoopsWithoutAGapOrAClickAndNeverClips) {
    int tunes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BAKED_SOUNDS)) {
        SCOPED_TRACE(entry.path().filename());
        std::ifstream file(entry.path(), std::ios::binary);
        const Waveform heard = decode({std::istreambuf_iterator<char>(file), {}});
        ASSERT_GT(heard.size(), Waveform::samplesIn(30));
        ++tunes;
        EXPECT_LT(peakOf(heard), 0.9);
        // Silence at either side of the seam would be heard as a gap.
        const size_t stretch = Waveform::samplesIn(0.05);
        EXPECT_GT(levelOf(heard, heard.size() - stretch, stretch), -40);
        EXPECT_GT(levelOf(heard, 0, stretch), -40);
        // A jump from the last sample to the first would be heard as a click.
        EXPECT_NEAR(heard.left.front(), heard.left.back(), 0.06);
        EXPECT_NEAR(heard.right.front(), heard.right.back(), 0.06);
    }
    // Without this count an empty folder would pass.
    EXPECT_EQ(tunes, 3);
}

TEST(Audio, NamesTheLineAndTheMistake) {
    const std::string opening = "voice tune\nsection a\nchords C | G | F\n";
    const std::pair<std::string, std::string> scores[] = {
        {opening + "tune c5 h5\nplay a", "line 4: 'tune' cannot play 'h5'"},
        {opening + "tune c5 | d5\nplay a", "line 4: 2 bars do not repeat evenly over 3"},
        {opening + "tune c5 |", "line 4: a bar is empty"},
        {opening + "chords Cwide\ntune x\nplay a", "line 4: 'Cwide' is not a chord"},
        {opening + "tuba c2", "line 4: there is no voice 'tuba'"},
        {opening + "play b", "line 4: there is no section 'b'"},
        {opening, "plays nothing"},
    };
    for (const auto& row : scores) {
        EXPECT_THAT([&] { return Score(statementsOf(row.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.second)));
    }
    // The leading line break in the first recipe shows that empty lines count too.
    const std::pair<std::string, std::string> recipes[] = {
        {"\ntone 440 lenght=1", "line 2: 'tone' has no option 'lenght'"},
        {"noise 440>0", "line 1: '0' is not a number from 20"},
        {"tone", "line 1: a value is missing"},
        {"level -3", "silent"},
    };
    for (const auto& row : recipes) {
        EXPECT_THAT([&] { return renderRecipe(statementsOf(row.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.second)));
    }
}

} // namespace
} // namespace vuzido::bake
