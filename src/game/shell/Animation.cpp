/*
 * Switches one sprite between named clips. play() takes the old clip off the target before it adds
 * the new one, and the other methods find the current clip by its key, so with no current clip
 * they do nothing or give 0.
 */
#include "game/shell/Animation.h"

#include "game/data/MemoryTracker.h"
#include "platform/logger/Log.h"

namespace vuzido {

Animation::Animation(Sprite& target) : _target(target) {
    MemoryTracker::track(*this, "Animation");
}

void Animation::add(std::string key, Ref<DalloClip> clip) {
    _clips[std::move(key)] = std::move(clip);
}

DalloClip* Animation::getClip(std::string_view key) const {
    const auto found = _clips.find(key);
    return found != _clips.end() ? found->second.get() : nullptr;
}

void Animation::play(std::string_view key) {
    DalloClip* next = getClip(key);
    if (!next || key == _current) {
        return;
    }
    if (DalloClip* previous = currentClip()) {
        previous->stop();
        previous->removeFromParent();
    }
    _current = key;
    // A clip left showing by clearCurrent() is still a child, and is only restarted.
    if (next->parent() != &_target) {
        _target.addChild(share(*next));
    }
    next->jumpAndPlay(1);
}

void Animation::pause() {
    if (DalloClip* clip = currentClip()) {
        clip->stop();
    }
}

void Animation::resume() {
    log("resume animation {}", _current);
    if (DalloClip* clip = currentClip()) {
        clip->play();
    }
}

int Animation::currentFrame() const {
    const DalloClip* clip = currentClip();
    return clip ? clip->currentFrame() : 0;
}

void Animation::synchronise(const Animation& other) {
    if (DalloClip* clip = getClip(other.current())) {
        play(other.current());
        // Set after play(), which would otherwise rewind a newly chosen clip to frame 1. When the
        // clip was already current, play() returns early and only the frame changes.
        clip->setCurrentFrame(other.currentFrame());
    }
}

void Animation::dispose() {
    for (const auto& entry : std::exchange(_clips, {})) {
        entry.second->removeFromParent(true);
    }
    _target.removeChildren(true);
}

} // namespace vuzido
