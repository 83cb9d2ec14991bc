/// One piece of confetti that sways down an area, and comes back at its top for as long as it lives.
#pragma once

#include "platform/display/Image.h"

namespace vuzido {

class SnowFlake final : public Image {
public:
    SnowFlake();

    /// Puts it somewhere in an area of that size, and sets it moving.
    void setInitialProperties(double areaWidth, double areaHeight);

private:
    void fall();

    Point _area;
    Point _speed;
    double _sway = 0;
    double _spin = 0;
    double _phase = 0;
};

} // namespace vuzido
