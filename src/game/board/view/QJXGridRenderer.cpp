/*
 * Keeps one sprite for each bubble of the grid and matches the two by their shared core.
 * updateBubbles() brings the list in line with the grid: sprites whose core has left go to
 * BubblePool, and cores marked recent get a new sprite. Movement is only requested there;
 * update(), run once a frame, steps the sprites and carries it out. After gridFall() it also
 * watches for the last glide to end and then dispatches COMPLETE.
 */
#include "game/board/view/QJXGridRenderer.h"

#include "game/board/view/BubblePool.h"
#include "game/board/view/CountdownBubble.h"
#include "game/data/BubbleType.h"
#include "game/data/Debug.h"
#include "platform/display/Shape.h"

namespace vuzido {

QJXGridRenderer::QJXGridRenderer(const DiamondGrid& grid, Ref<Sprite> container)
    : _grid(grid), _container(std::move(container)) {
    // The first sprite of a run sets the cell size.
    buildBubble({}, CoreBubble::create(BubbleType::BUTTERFLY));
    // Has to follow the sprite built above, because before that the cell size may still be 0.
    _container->y -= Config::CELL_SIZE;
}

void QJXGridRenderer::build() {
    _container->removeChildren(true);
    _bubbles.clear();
    // The debug shape was a child of the container and went with the rest, so the next
    // debugCells() must make another.
    _debug = nullptr;
    _falling = false;
    // Only cores marked recent get a sprite, so a new board's bubbles must carry that mark.
    updateBubbles();
    // A level may open paused, and must not show its top row half way in.
    for (const Cell cell : _grid.getFirstLineBubbles()) {
        getBubbleFromPos(cell)->setPosition(_grid.gridToPixel(cell));
    }
}

void QJXGridRenderer::updateBubbles() {
    std::erase_if(_bubbles, [this](const Ref<QJXBubble>& bubble) {
        const bool gone = !_grid.getCellPos(*bubble->coreBubble());
        if (gone) {
            BubblePool::getInstance().add(bubble);
        }
        return gone;
    });

    for (const Cell cell : _grid.cellsWhere([](const CoreBubble& core) { return core.recent; })) {
        const Point place = _grid.gridToPixel(cell);
        // In this mode a new top row starts one cell higher and glides down into place; other new
        // bubbles start where they belong.
        const bool slidesIn = cell.y == 0 && Config::CURRENT_MODE == LevelVO::COMPRESSOR;
        const auto bubble = buildBubble(place - Point{0, slidesIn ? Config::CELL_SIZE : 0}, _grid.getCell(cell));
        bubble->setNewPos(place);
        // Without this the next update would make a second sprite for the same core.
        bubble->coreBubble()->recent = false;
        _bubbles.push_back(_container->addChild(bubble));
    }
}

void QJXGridRenderer::gridFall() {
    _falling = true;
    for (const auto& bubble : _bubbles) {
        // Bubbles that have left the grid have no cell to go to; updateBubbles() below removes
        // them.
        if (const auto cell = _grid.getCellPos(*bubble->coreBubble())) {
            bubble->setNewPos(_grid.gridToPixel(*cell));
        }
    }
    updateBubbles();
}

void QJXGridRenderer::update() {
    bool gliding = false;
    // By index, since a countdown that runs out ends the level from inside its step.
    for (std::size_t i = 0; i < _bubbles.size(); ++i) {
        QJXBubble& bubble = *_bubbles[i];
        bubble.step();
        // Read after step(), which starts a requested glide. The first update after gridFall()
        // therefore already counts it and does not report the end too soon.
        gliding = gliding || bubble.moving();
    }
    if (_falling && !gliding) {
        // Cleared before the event, so that a listener may start another fall.
        _falling = false;
        dispatchEvent(Event::COMPLETE);
    }
}

QJXBubble* QJXGridRenderer::getBubbleFromPos(Cell cell) const {
    const auto found = find(_grid.getCell(cell));
    return found != _bubbles.end() ? found->get() : nullptr;
}

Ref<QJXBubble> QJXGridRenderer::buildBubble(Point position, BubbleRef core) {
    std::string id = "bubble_" + std::to_string(_made++);
    Ref<QJXBubble> bubble;
    if (core->color == BubbleType::OBSTACLE_COUNTDOWN) {
        bubble = make<CountdownBubble>(std::move(id), std::move(core));
        // Passed on as the renderer's own event, so listeners need not know the sprite. Countdowns
        // are not pooled, so each gets this listener once.
        bubble->addEventListener(CountdownBubble::END_COUNTDOWN, *this,
                                 [this] { dispatchEvent(CountdownBubble::END_COUNTDOWN); });
    } else {
        bubble = BubblePool::getInstance().get(std::move(id), std::move(core));
    }
    bubble->setPosition(position);
    return bubble;
}

// Gives up the sprite for a core and leaves it to the caller, without returning it to the pool. It
// stays in the container until it is given another parent.
Ref<QJXBubble> QJXGridRenderer::takeBubble(Cell cell, const BubbleRef& core) {
    const auto found = find(core);
    if (found == _bubbles.end()) {
        return buildBubble(_grid.gridToPixel(cell), core); // The ball itself, gone as soon as it landed.
    }
    // The reference is copied first, since erasing ends both the list's hold on the sprite and the
    // iterator.
    Ref<QJXBubble> bubble = *found;
    _bubbles.erase(found);
    bubble->stopMoving();
    // The core may have changed colour since the last step(), and this sprite will not be stepped
    // here again.
    if (bubble->shownCode() != core->color) {
        bubble->setType(core->color);
    }
    return bubble;
}

void QJXGridRenderer::debugCells(const Cells& cells, std::span<const Point> path) {
    if (!Debug::GRAPHIC_DEBUG) {
        return;
    }
    _debug = _container->addChild(_debug ? _debug : make<Shape>());
    _debug->clear();
    const auto drawSquare = [this](Point center, double side, Color color) {
        // An empty rectangle at the centre grows by half the side each way: a side of 40 gives 20
        // to the left, right, top and bottom.
        _debug->drawRect(Rect{center.x, center.y}.inflated(side / 2), {.fill = color});
    };
    for (const Cell cell : cells) {
        drawSquare(_grid.gridToPixel(cell), Config::CELL_SIZE, Color::of(0xFF0000, 0.3));
    }
    for (const Point point : path) {
        drawSquare(point, Config::COLLIDER_STEP, Color::of(0x00FF00));
    }
}

void QJXGridRenderer::clearDebug() {
    if (_debug) {
        _debug->clear();
    }
}

std::vector<Ref<QJXBubble>>::const_iterator QJXGridRenderer::find(const BubbleRef& core) const {
    return std::find_if(_bubbles.begin(), _bubbles.end(), [&](const auto& one) { return one->coreBubble() == core; });
}

} // namespace vuzido
