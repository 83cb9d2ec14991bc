/// Keeps several named clips for one sprite, and shows one of them at a time.
#pragma once

#include "game/shell/DalloClip.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Animation final : public Owner {
public:
    /// The target must outlive the animation: as a rule it holds it as a member.
    explicit Animation(Sprite& target);

    void add(std::string key, Ref<DalloClip> clip);
    /// Null for an unknown key.
    DalloClip* getClip(std::string_view key) const;

    /// Shows that clip from its first frame, unless it is the current one or unknown.
    void play(std::string_view key);
    /// Stops the current clip on its first frame.
    void pause();
    void resume();

    const std::string& current() const { return _current; }
    DalloClip* currentClip() const { return getClip(_current); }
    int currentFrame() const;

    /// Forgets which clip is current, and leaves that clip showing as it is.
    void clearCurrent() { _current.clear(); }
    /// Shows the clip and the frame that `other` shows.
    void synchronise(const Animation& other);

    /// Disposes of the clips and of the target's other contents.
    void dispose();

private:
    Sprite& _target;
    std::map<std::string, Ref<DalloClip>, std::less<>> _clips;
    std::string _current;
};

} // namespace vuzido
