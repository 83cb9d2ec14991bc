/// The display of a coach mark: a face that speaks from a bubble, a finger, and the sign that asks for a tap.
/// Touches pass through it, except while it waits for that tap.
#pragma once

#include "game/play/tutorial/TutorialStep.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Finger;
class Image;
class Quad;
class TextField;

class CoachMark final : public Sprite {
public:
    static constexpr std::string_view TAPPED = "tapped";

    CoachMark();

    /// Shows `text` in the bubble and at the place of `step`, and stops waiting for a tap.
    void say(const TutorialStep& step, std::string_view text);
    /// Sends TAPPED at the next tap, anywhere.
    void waitForTap();

    Finger& finger() const { return *_finger; }

private:
    void addFace();
    void showRefererPicture();
    void stopWaiting();

    Ref<Quad> _back;
    Ref<Sprite> _container;
    Ref<Image> _speechBubble;
    Ref<Sprite> _face;
    Ref<TextField> _speechText;
    Ref<Image> _btnNext;
    Ref<Finger> _finger;
};

} // namespace vuzido
