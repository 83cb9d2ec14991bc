/*
 * Keeps named registries of sounds, each tracking the channels it has started in one map for
 * effects and one for loops. Both kinds of start end in start(), which looks the id up among the
 * registered sounds, hands it to the host's audio and files the channel under that id. The stop,
 * volume and pause calls work on those two maps alone, so a sound has to be registered before it
 * is played, and a channel is within reach only while its entry stands.
 */
#include "game/shell/SoundManager.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

// Bounds what callers pass: a negative volume becomes 0 and the pan stays within -1 and 1, so
// held(-0.2, 1.5) gives 0 and 1. A volume above 1 is passed on as it is.
SoundTransform held(double volume, double pan) {
    return {std::max(volume, 0.0), std::clamp(pan, -1.0, 1.0)};
}

// An id without an entry is left alone, so callers need not check first whether it is playing.
template <class Channels>
void stopAndForget(Channels& channels, std::string_view id) {
    if (const auto found = channels.find(id); found != channels.end()) {
        found->second->stop();
        channels.erase(found);
    }
}

} // namespace

// Asking for an unknown name makes an empty registry. Map nodes do not move, so the reference
// stays good while other registries are added.
SoundManager& SoundManager::getInstance(std::string_view id) {
    auto& registries = Runtime::service<std::map<std::string, SoundManager, std::less<>>>();
    return registries[std::string(id)];
}

// Registering an id again replaces its sound for later starts; a channel that is already playing
// keeps its entry.
void SoundManager::registerSound(std::string id, const Resource& resource) {
    _sounds[std::move(id)] = {std::string(resource.name), resource.bytes()};
}

void SoundManager::registerExternal(std::string id, std::string path) {
    _sounds[std::move(id)] = {std::move(path)};
}

// Stored in both directions, so that excluded() needs to search by the first id only. An id may
// have several partners.
void SoundManager::addExclusion(const std::string& id1, const std::string& id2) {
    _exclusions.emplace(id1, id2);
    _exclusions.emplace(id2, id1);
}

std::optional<Sound> SoundManager::getSound(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found != _sounds.end() ? std::optional(found->second) : std::nullopt;
}

SoundManager::Channel SoundManager::playFX(std::string_view id, double volume, double pan, double startTime,
                                           bool avoidSuperposition) {
    // Both refusals look at `_effects`, never at loops. After addExclusion("a", "b"), a started
    // "a" has an entry there, so a request for "b" finds its partner and returns null.
    if ((avoidSuperposition && _effects.contains(id)) || excluded(id)) {
        return nullptr;
    }
    Playback playback{held(volume, pan), startTime};
    if (avoidSuperposition) {
        // The callback holds its own copy of the id, since the caller's view may be gone by the
        // time the sound ends. Without the flag no callback is set, and the entry outlasts the
        // sound.
        playback.onComplete = guarded(*this, [this, ended = std::string(id)] { _effects.erase(ended); });
    }
    return start(_effects, id, std::move(playback));
}

SoundManager::Channel SoundManager::playLoop(std::string_view id, double volume, double pan, double startTime) {
    if (id == _lastLoop) {
        return nullptr;
    }
    _lastLoop = id;
    stopLoop(id);
    return start(_loops, id, {held(volume, pan), startTime, true});
}

void SoundManager::updateLoopTransform(std::string_view id, double volume, double pan) {
    if (const auto found = _loops.find(id); found != _loops.end()) {
        found->second->setTransform(held(volume, pan));
    }
}

void SoundManager::stopLoop(std::string_view id) {
    stopAndForget(_loops, id);
}

void SoundManager::stopFx(std::string_view id) {
    stopAndForget(_effects, id);
}

void SoundManager::stopAll() {
    for (Channels* channels : {&_effects, &_loops}) {
        // Each map is emptied before its channels are stopped, so nothing that stop() sets off can
        // change the map being walked.
        for (const auto& entry : std::exchange(*channels, {})) {
            entry.second->stop();
        }
    }
    release();
    _paused.clear();
}

void SoundManager::setGlobalVolume(double volume) {
    host().audio().setMixerVolume(volume);
}

// Reaches only the loops that have an entry now, and moves their pan back to the middle; a loop
// started later uses the volume passed to it.
void SoundManager::setLoopVolume(double volume) {
    for (const auto& entry : _loops) {
        entry.second->setTransform(held(volume, 0));
    }
}

void SoundManager::setFxVolume(double volume) {
    for (const auto& entry : _effects) {
        entry.second->setTransform(held(volume, 0));
    }
}

void SoundManager::pause(std::string_view id) {
    // An id that is both a loop and an effect leaves two entries in `_paused`.
    for (Channels* channels : {&_loops, &_effects}) {
        if (const auto found = channels->find(id); found != channels->end()) {
            const SoundChannel& channel = *found->second;
            // The transform and position are read before the entry is erased, because `channel`
            // refers to what that entry holds.
            _paused.push_back({channels == &_loops, std::string(id), channel.transform(), channel.positionMs()});
            stopAndForget(*channels, id);
        }
    }
}

void SoundManager::resume() {
    for (const auto& [loop, id, transform, positionMs] : std::exchange(_paused, {})) {
        if (loop) {
            playLoop(id, transform.volume, transform.pan, positionMs);
        } else {
            playFX(id, transform.volume, transform.pan, positionMs);
        }
    }
}

void SoundManager::destroy() {
    stopAll();
    _sounds.clear();
    _exclusions.clear();
}

// Returns null for an id that was never registered or when the host gives no channel, and leaves
// the map as it was. Otherwise the new channel takes the place of one already filed under that id,
// and later calls by id reach the new one.
SoundManager::Channel SoundManager::start(Channels& channels, std::string_view id, Playback playback) {
    const auto sound = _sounds.find(id);
    Channel channel = sound != _sounds.end() ? host().audio().play(sound->second, std::move(playback)) : nullptr;
    if (channel) {
        channels[sound->first] = channel;
    }
    return channel;
}

bool SoundManager::excluded(std::string_view id) const {
    const auto [first, last] = _exclusions.equal_range(id);
    return std::any_of(first, last, [this](const auto& pair) { return _effects.contains(pair.second); });
}

} // namespace vuzido
