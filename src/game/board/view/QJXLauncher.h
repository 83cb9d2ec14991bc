/// The launcher as the player sees it: a barrel on a carriage, the next bubble on its right, the character's special on
/// its left, and the rest of the queue on a ramp. Its origin is the barrel's pivot.
#pragma once

#include "game/board/view/AbstractLauncher.h"

namespace vuzido {

class ParticleSystem;

class QJXLauncher final : public AbstractLauncher {
public:
    QJXLauncher(Ref<Launcher> model, Ref<QJXGridRenderer> renderer);

    /// Once a frame: follows the aim.
    void update();

    /// Shows the character's special in its seat, unless one is there.
    void displaySpecial(char code);
    /// Turns the current ball into the special that is shown. False when there is none, or no ball is ready.
    bool setSpecialBubble();
    QJXBubble* specialBubble() const { return _special.get(); }

    /// In the launcher's own space.
    static Point swapSeat();
    static Point specialSeat();

    Point globalShooterPosition() const;
    Point globalSwapBubblePosition() const { return localToGlobal(swapSeat()); }
    Point globalSpecialBubblePosition() const { return localToGlobal(specialSeat()); }

private:
    void addRamp(Point topLeft);
    void arrangeStack() override;
    Point loadedPosition() const;

    Ref<Sprite> _queue;
    Ref<DalloClip> _barrel;
    Ref<QJXBubble> _special;
    Ref<ParticleSystem> _burst;
};

} // namespace vuzido
