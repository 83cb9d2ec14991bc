/// The frame of the board, in board coordinates: two walls, a ceiling that comes down with the bubbles, and the stars
/// that stream along them while the descent is stopped.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Borders final : public Sprite {
public:
    /// The cells by which the ceiling sinks for each row.
    static constexpr double DESCENT_STEP = 0.85;

    Borders();

    /// Puts the ceiling above the first row of a board that has just been built.
    void init(const DiamondGrid& grid);
    void compress();
    void particles(bool state = true);

    const Image& top() const { return *_top; }
    /// One cell above where the ceiling rests on window row 0.
    static double topOrigin();

    void dispose() override;

private:
    Ref<Image> _left, _right, _top;
    /// Where the ceiling is, or is sliding to.
    double _step = 0;
};

} // namespace vuzido
