/// The sprite of one bubble, centred on its position and one cell across. It takes no touches.
///
///     add<QJXBubble>("treasure_bubble", CoreBubble::create(code))->clearScale();
///
/// The first one made in a run fixes `Config::CELL_SIZE`.
#pragma once

#include "game/board/model/CoreBubble.h"
#include "game/shell/DalloClip.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class QJXBubble : public Sprite {
public:
    /// `id` is only for diagnostics.
    QJXBubble(std::string id, BubbleRef core);

    /// Makes it as new, for another bubble.
    void init(BubbleRef core);
    const BubbleRef& coreBubble() const { return _core; }
    char code() const { return _core->color; }
    /// The code that it was last drawn for.
    char shownCode() const { return _shownCode; }
    /// Changes the bubble itself, not only its look.
    void setType(char code);

    /// Once a frame while it is on the board: shows any new code, and sets out for any new position.
    virtual void step();
    /// Where to glide. A glide under way ends first.
    void setNewPos(Point target) { _newPos = target; }
    bool moving() const { return _moving; }
    /// Gives up any glide or bounce.
    void stopMoving();
    /// The first call puts it there; later ones make it bounce there.
    void moveTo(Point target, int delayTenths = 0);
    /// A short squash, for when a ball lands beside it.
    void boing();

    DalloClip& getGraph() const { return *_clip; }
    /// For a bubble away from the board: gives it one size, whatever the screen.
    void clearScale();
    /// Halts its animation and its movement.
    void stop();
    /// Lists it with the memory tracker, by its id unless a label is given.
    void addMemoryTracker(std::string_view label = {});
    void destroy() { removeFromParent(true); }

private:
    BubbleRef _core;
    Ref<DalloClip> _clip;
    char _shownCode = 0;
    double _cellScale = 1;
    std::optional<Point> _newPos;
    bool _firstMove = true;
    bool _moving = false;
};

} // namespace vuzido
