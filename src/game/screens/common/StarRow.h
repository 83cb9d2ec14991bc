/// Three grey stars, of which those that were won are gold.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class StarRow final : public Sprite {
public:
    /// `width` is in pixels.
    StarRow(int stars, double width);

    /// Starts again from grey, and lights those that were won one after the other, each in a burst of sparks.
    void reveal();

    /// How many have lit up so far.
    int revealed() const { return _currentStar; }

private:
    void light(int count);
    void revealNext();

    int _stars;
    int _currentStar = 0;
    Ref<Sprite> _gold;
    Rect _row;
    Binding _interval;
};

} // namespace vuzido
