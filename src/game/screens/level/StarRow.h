/// Three grey stars, of which those that were won light up one after the other, each in a burst of sparks.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class StarRow final : public Sprite {
public:
    /// `width` is in pixels.
    StarRow(int stars, double width);

    /// How many have lit up so far.
    int revealed() const { return _currentStar; }

private:
    void revealNext();

    int _stars;
    int _currentStar = 0;
    Ref<Sprite> _gold;
    Rect _row;
    Binding _interval;
};

} // namespace vuzido
