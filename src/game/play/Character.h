/// The animated figure of a character, unscaled, with its origin at the top left. It needs the game atlas group.
///
/// Only the player's character has its animations loaded. Anyone else, the sorcerer included, just stands and faces
/// left, as the other speaker of a cut scene does.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Animation;
class ParticleSystem;
class QJXBubble;
class Quad;

class Character final : public Sprite {
public:
    // The keys of anim().
    static constexpr char NORMAL[] = "normal";
    static constexpr char MISTAKE[] = "mistake";
    static constexpr char GOOD[] = "good";
    static constexpr char LOSE[] = "lose";
    static constexpr char WIN[] = "win";
    static constexpr char SPECIAL[] = "special";

    explicit Character(int characterId);

    /// An animation that is playing goes on undisturbed, and so does a throw.
    void anim(std::string_view key);
    void pause();
    void resume();

    /// Puts the character's special bubble in its hands.
    void showSpecial();
    /// Sends that bubble towards the launcher; it is gone 0.8 s later.
    void throwSpecial();
    void clearSpecial();

    Quad& touchArea() const { return *_touchArea; }

    void destroy();

private:
    void addClips(Sprite& figure);

    int _id;
    Ref<Animation> _clip;
    Ref<Quad> _touchArea;
    Ref<QJXBubble> _specialBubble;
    Ref<ParticleSystem> _particles;
    Binding _specialAnim; ///< Active while the throw keeps other animations out.
};

} // namespace vuzido
