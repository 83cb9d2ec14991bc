/// Sound output: channels with volume and pan under one mixer volume.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vuzido {

/// An MP3: built into the program, or a file beside it that is loaded when it plays.
struct Sound {
    std::string name;       ///< Names a built-in sound; the path of a file.
    std::string_view bytes; ///< Lasts as long as the program. Empty for a file.
};

struct SoundTransform {
    double volume = 1; ///< 1 is as recorded.
    double pan = 0;    ///< -1 left to 1 right.
};

struct Playback {
    SoundTransform transform;
    double startMs = 0;
    bool loops = false;
    /// Runs when the sound has played to its end; not when it is stopped.
    std::function<void()> onComplete;
};

/// One playing sound. Dropping the handle lets it play on.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual SoundTransform transform() const = 0;
    virtual void setTransform(SoundTransform transform) = 0;
    virtual double positionMs() const = 0;
    virtual void stop() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Null when no channel can be had. A sound that cannot be loaded stays silent.
    virtual std::shared_ptr<SoundChannel> play(const Sound& sound, Playback playback) = 0;

    virtual double mixerVolume() const = 0;
    virtual void setMixerVolume(double volume) = 0;
};

} // namespace vuzido
