/// The dialogue of `User::currentCutScene()`, in speech bubbles. It shows its first line at once, and the next at every
/// tap on the board's touch catcher.
#pragma once

#include "game/data/CutSceneVO.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Button;
class Image;
class SpeechBubble;

class CutScene final : public Sprite {
public:
    /// The dialogue is over, or was skipped.
    static constexpr std::string_view END = "onCutSceneEnd";

    /// Where the bubbles of the player's character and of the other speaker start, in the scene's own space.
    CutScene(double xChar1, double xChar2);

    using Sprite::setPosition;
    /// Call it once the scene is in place: lays its controls along the bottom of the screen.
    void setPosition();

    void destroy();

private:
    struct Side {
        std::string_view picture;
        double x;
        std::vector<Ref<SpeechBubble>> bubbles;
    };

    void next();

    CutSceneVO _vo;
    std::size_t _currentSpeech = 0;
    Side _left, _right;
    Ref<SpeechBubble> _previousSpeech;
    Ref<Image> _btnNext;
    Ref<Button> _btnSkip;
};

} // namespace vuzido
