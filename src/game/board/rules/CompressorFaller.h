/// Brings the board down a row at a time at the level's pace, and sooner when little of it is left in view.
#pragma once

#include "game/board/rules/GridFaller.h"

namespace vuzido {

class CompressorFaller final : public GridFaller {
public:
    CompressorFaller(DiamondGrid& board, double secondsPerRow) : GridFaller(board), _secondsPerRow(secondsPerRow) {}

    void step(bool sliding) override;

private:
    double _secondsPerRow;
    int _frames = 1;
};

} // namespace vuzido
