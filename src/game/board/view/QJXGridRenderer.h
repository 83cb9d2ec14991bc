/// Keeps one sprite for every bubble in the grid's window. The rules change the grid, and the renderer catches up.
///
/// Sprites sit at the grid's pixels, in a layer that is raised by one cell. Sends Event::COMPLETE when a descent has
/// settled, and passes on CountdownBubble::END_COUNTDOWN.
#pragma once

#include "game/board/model/DiamondGrid.h"
#include "game/board/view/QJXBubble.h"

#include <span>

namespace vuzido {

class Shape;

class QJXGridRenderer final : public EventDispatcher {
public:
    /// From here on the cell size is known.
    QJXGridRenderer(const DiamondGrid& grid, Ref<Sprite> container);

    /// Starts afresh, for a grid that has just been built.
    void build();
    /// Makes sprites for new bubbles, and gives up those whose bubbles have left the window.
    void updateBubbles();
    /// After the grid has moved: lets every sprite glide to its new cell.
    void gridFall();
    /// Once a frame.
    void update();
    /// Whether a descent is still gliding.
    bool falling() const { return _falling; }

    const std::vector<Ref<QJXBubble>>& bubbles() const { return _bubbles; }
    /// The sprite of a cell's bubble, also while it is on its way there. Null for an empty cell.
    QJXBubble* getBubbleFromPos(Cell cell) const;
    /// A sprite that belongs to the caller, and is not on the display.
    Ref<QJXBubble> buildBubble(Point position, BubbleRef core);
    /// Hands over the sprite of a bubble that has just left `cell`, to be popped or dropped.
    Ref<QJXBubble> takeBubble(Cell cell, const BubbleRef& core);

    /// Under `Debug::GRAPHIC_DEBUG`: marks these cells, and these points of a ball's path.
    void debugCells(const Cells& cells, std::span<const Point> path);
    void clearDebug();

private:
    std::vector<Ref<QJXBubble>>::const_iterator find(const BubbleRef& core) const;

    const DiamondGrid& _grid;
    Ref<Sprite> _container;
    Ref<Shape> _debug;
    std::vector<Ref<QJXBubble>> _bubbles;
    int _made = 0;
    bool _falling = false;
};

} // namespace vuzido
