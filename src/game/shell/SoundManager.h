/// Sounds by id: effects that play once, and loops.
///
///     SoundManager::getInstance().playFX("click", Config::FX_VOLUME);
#pragma once

#include "game/shell/Embed.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/host/Audio.h"

#include <map>
#include <optional>
#include <vector>

namespace vuzido {

class SoundManager final : public Owner {
public:
    using Channel = std::shared_ptr<SoundChannel>;

    static SoundManager& getInstance(std::string_view id = "default");

    void registerSound(std::string id, const Resource& resource);
    void registerExternal(std::string id, std::string path);
    /// Neither effect starts while the other counts as playing.
    void addExclusion(const std::string& id1, const std::string& id2);
    std::optional<Sound> getSound(std::string_view id) const;

    /// Null when refused. An effect counts as playing until it is stopped; with `avoidSuperposition`, until it ends.
    Channel playFX(std::string_view id, double volume = 1, double pan = 0, double startTime = 0,
                   bool avoidSuperposition = false);
    /// Null when refused, as the loop that was started last is, even after it has been stopped.
    Channel playLoop(std::string_view id, double volume = 1, double pan = 0, double startTime = 0);
    void updateLoopTransform(std::string_view id, double volume = 1, double pan = 0);
    void stopLoop(std::string_view id);
    void stopFx(std::string_view id);
    void stopAll();

    /// The mixer's volume, which every registry shares.
    static void setGlobalVolume(double volume);
    static void muteAll() { setGlobalVolume(0); }
    static void unmuteAll() { setGlobalVolume(1); }
    void setLoopVolume(double volume);
    void setFxVolume(double volume);

    /// Stops the loop and the effect of that id; resume() plays them on from where they were.
    void pause(std::string_view id);
    void resume();

    /// Stops everything and forgets every sound.
    void destroy();

private:
    using Channels = std::map<std::string, Channel, std::less<>>;

    struct Paused {
        bool loop;
        std::string id;
        SoundTransform transform;
        double positionMs;
    };

    Channel start(Channels& channels, std::string_view id, Playback playback);
    bool excluded(std::string_view id) const;

    std::map<std::string, Sound, std::less<>> _sounds;
    std::multimap<std::string, std::string, std::less<>> _exclusions;
    Channels _effects;
    Channels _loops;
    std::vector<Paused> _paused;
    std::string _lastLoop;
};

} // namespace vuzido
