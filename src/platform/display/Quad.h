/// A rectangle of one colour. At alpha 0 it makes an invisible touch area.
#pragma once

#include "platform/display/DisplayObject.h"

namespace vuzido {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb fill = WHITE, double opacity = 1);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_rect); }
    void draw(Painter& painter) override;

    Rgb color;

private:
    Rect _rect;
};

} // namespace vuzido
