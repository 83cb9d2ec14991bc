/// The bird that flies in during a level and holds up the shop's sign. Park it off the screen, then call show().
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Animation;

class ShopBird final : public Sprite {
public:
    ShopBird();

    /// From being called in until it is sent away.
    bool showing() const { return _phase != Phase::Hide; }

    /// It takes touches from now on, in flight too.
    void show();
    /// Puts the sign away and flies back to where it was parked.
    void hide();
    /// Holds its phases and its wings. The flight is a tween, which the game page holds with all the others.
    void pause(bool value);

    void destroy();

    DisplayObject* hitTest(Point local) override;

private:
    enum class Phase { Hide, Show, Prepare, Landing, Panel };

    void nextPhase();
    void flyAway();

    Ref<Animation> _animation;
    std::optional<Point> _hidePosition; ///< Only while it is away from there.
    Phase _phase = Phase::Hide;
};

} // namespace vuzido
