/// What happens to bubbles beyond their own sprites: the ball's trail, the ripple of pops with their scores, the bursts
/// of the specials and the lightning. It lies in board coordinates, and is given places in the grid's pixels.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "game/board/view/QJXBubble.h"

#include <deque>

namespace vuzido {

class FXLayer final : public Sprite {
public:
    FXLayer();
    static FXLayer& getInstance();
    static void killInstance();

    /// The grid must outlive the layer's use.
    void registerGrid(const DiamondGrid& grid) { _grid = &grid; }

    void setTrailColor(Color color);
    void updateTrail(Point position);
    /// The stars that are in the air fade out by themselves.
    void stopTrail();

    /// The number that the next pops show; 0 for none.
    void setCurrentPopScore(int value) { _popScore = value; }
    /// Takes over the sprite of a bubble that has left `cell`. It stays there until its turn to burst has come.
    void pop(Ref<QJXBubble> bubble, Cell cell);
    /// The board has come down a row, and the waiting bubbles with it.
    void compress();
    /// Drops what the last level left.
    void clear();

    void bombEffect(Cell cell);
    void fireEffect(Cell cell);
    void musicEffect(const Cells& cells);
    void paintEffect(const Cells& cells, Color color);
    /// Lightning over the whole screen. One that is playing is not started again.
    void ligthningEffect5();

private:
    struct Pop {
        Ref<QJXBubble> bubble;
        int score;
    };

    Point placeOf(Cell cell) const;
    void burstNext();
    void showScore(int score, Point position);
    void burstOver(const Cells& cells, std::string_view kind, Color color);

    const DiamondGrid* _grid = nullptr;
    /// The bubbles that wait to burst lie under the particles, and the scores over them.
    Ref<Sprite> _pops, _scores;
    /// How far those two have come down with the board, or are about to.
    double _popsDepth = 0;
    std::deque<Pop> _popQueue;
    Binding _popTimer;
    int _popScore = 0;
    Ref<DalloClip> _lightning;
};

} // namespace vuzido
