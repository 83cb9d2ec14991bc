/// Adds up the sounds that are playing. mix() is for the audio thread; everything else for the main thread.
#pragma once

#include "platform/runtime/host/Audio.h"

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

namespace vuzido {

class Mixer final : public Audio {
public:
    /// Sounds that are not built in are files below `filesRoot`.
    explicit Mixer(std::string filesRoot) : _filesRoot(std::move(filesRoot)) {}

    std::shared_ptr<SoundChannel> play(const Sound& sound, Playback playback) override;
    double mixerVolume() const override { return _volume; }
    void setMixerVolume(double volume) override { _volume = volume; }

    /// Writes the next samples, left and right in turn, at Mp3Stream::RATE.
    void mix(std::span<float> output);
    /// Forgets the sounds that are over, and runs their completions.
    void poll();

private:
    class Voice;

    std::string _filesRoot;
    std::atomic<double> _volume = 1;
    std::mutex _voicesLock;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace vuzido
