/// The gauge that earns the character's special bubble, unscaled. Its value changes at once; the potion follows in 2 s.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class MovieClip;

class PowerMeter final : public Sprite {
public:
    PowerMeter();

    /// False when the meter already stands there.
    bool update(double pourcent);
    void raiseUp(int value = 1) { update(_currentPourcent + value); }
    void empty();

    double currentPourcent() const { return _currentPourcent; }
    bool isFull() const { return _currentPourcent == FULL; }

    void glowEffect(bool state = true);
    /// Stops the potion where it is.
    void gameOver();
    /// Lets a stopped potion run on to the meter's value.
    void catchUp();

private:
    static constexpr double FULL = 100;

    Ref<MovieClip> _glow;
    Ref<Sprite> _fill;
    double _fullWidth = 0;
    double _currentPourcent = 0;
};

} // namespace vuzido
