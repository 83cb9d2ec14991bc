/*
 * Decodes the playing sounds and adds them up into one stereo buffer. play() turns a sound into a
 * voice and lists it, mix() has the listed voices decode their next samples on the audio thread,
 * and poll() takes finished voices off the list and runs their completions. The lock guards the
 * list; a voice's own state crosses between the threads in atomics.
 */
#include "platform/hosts/desktop/Mixer.h"

#include "platform/hosts/desktop/Mp3Stream.h"
#include "platform/hosts/native/LocalFiles.h"

#include <algorithm>
#include <array>

namespace vuzido {

namespace {

constexpr std::size_t MAX_VOICES = 32;
constexpr std::size_t BLOCK_SAMPLES = 1024;

} // namespace

class Mixer::Voice final : public SoundChannel {
public:
    Voice(std::string file, Playback playback)
        : _stream(std::move(file)), _loops(playback.loops), _onComplete(std::move(playback.onComplete)),
          _positionMs(playback.startMs) {
        setTransform(playback.transform);
        if (playback.startMs > 0) {
            _stream.seek(playback.startMs);
        }
    }

    SoundTransform transform() const override { return {_volume, _pan}; }
    void setTransform(SoundTransform transform) override {
        _volume = transform.volume;
        _pan = std::clamp(transform.pan, -1.0, 1.0);
    }
    double positionMs() const override { return _positionMs; }
    void stop() override { _stopped = true; }

    bool over() const { return _stopped || _ended; }

    // A sound that was stopped does not complete, even if it had reached its end before poll()
    // came round.
    void complete() const {
        if (!_stopped && _onComplete) {
            _onComplete();
        }
    }

    // Adds to what earlier voices wrote. Pan only lowers the far side: at -0.5 the left gain is
    // min(1, 1.5) = 1 and the right 0.5, both times the volume.
    void addTo(std::span<float> output, double mixerVolume) {
        const double volume = std::max(0.0, _volume * mixerVolume);
        const std::array gains{static_cast<float>(volume * std::min(1.0, 1 - _pan)),
                               static_cast<float>(volume * std::min(1.0, 1 + _pan))};
        std::array<float, BLOCK_SAMPLES> block;
        while (!output.empty() && !over()) {
            const std::size_t count = next(std::span(block).first(std::min(block.size(), output.size())));
            for (std::size_t i = 0; i < count; ++i) {
                output[i] += block[i] * gains[i % Mp3Stream::CHANNELS];
            }
            output = output.subspan(count);
            _ended = count == 0;
        }
        // The main thread reads this copy, so it need not touch the decoder in use here.
        _positionMs = _stream.positionMs();
    }

private:
    std::size_t next(std::span<float> samples) {
        const std::size_t count = _stream.read(samples);
        if (count > 0 || !_loops) {
            return count;
        }
        // The second read may give nothing too, as with a stream that has no samples; addTo() then
        // ends the voice instead of looping for good.
        _stream.seek(0);
        return _stream.read(samples);
    }

    Mp3Stream _stream;
    bool _loops;
    std::function<void()> _onComplete;
    std::atomic<double> _volume, _pan, _positionMs;
    std::atomic<bool> _stopped = false, _ended = false;
};

std::shared_ptr<SoundChannel> Mixer::play(const Sound& sound, Playback playback) {
    if (_voices.size() >= MAX_VOICES) {
        return nullptr;
    }
    std::string file = sound.bytes.empty() ? readGameFile(_filesRoot, {sound.name}).body : std::string(sound.bytes);
    const bool missing = file.empty();
    const auto voice = std::make_shared<Voice>(std::move(file), std::move(playback));
    // A missing sound still gets a channel, but an unlisted one: it is never mixed and its
    // completion never runs.
    if (!missing) {
        const std::scoped_lock lock(_voicesLock);
        _voices.push_back(voice);
    }
    return voice;
}

void Mixer::mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0F);
    const std::scoped_lock lock(_voicesLock);
    for (const auto& voice : _voices) {
        voice->addTo(output, _volume);
    }
    for (float& sample : output) {
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

void Mixer::poll() {
    // Only this thread changes the list, so it may read it without the lock.
    for (std::size_t i = 0; i < _voices.size();) {
        const auto voice = _voices[i];
        if (!voice->over()) {
            ++i;
            continue;
        }
        {
            const std::scoped_lock lock(_voicesLock);
            std::erase(_voices, voice);
        }
        // Runs outside the lock, since a completion may call play(), which takes it. The copied
        // pointer keeps the voice alive after the erase.
        voice->complete();
    }
}

} // namespace vuzido
