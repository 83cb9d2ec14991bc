/// The aim guide: a line of dots along the path that the ball would really take. It lies in board coordinates, and
/// neither tracing nor drawing it allocates.
#pragma once

#include "game/board/model/Flight.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace vuzido {

class Shooter final : public DisplayObject {
public:
    Shooter();

    void clear() { _dots.clear(); }
    /// Once a frame, with a shot that has not flown yet. The short guide marches forward and ends at a wall; the long
    /// one stands still and follows every rebound.
    void trace(Flight flight, char code, bool longGuide);
    const std::vector<Point>& dots() const { return _dots; }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void draw(Painter& painter) override;

private:
    Texture _dot;
    Color _color;
    std::vector<Point> _dots;
    int _march = 0;
};

} // namespace vuzido
