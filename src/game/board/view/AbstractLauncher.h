/// The launcher's bubbles as sprites, in step with the model's queue. Each shows the model's own bubble, so giving a
/// sprite another code changes what will be shot. QJXLauncher adds the pictures and puts the sprites in place.
///
/// A shot goes: ready, fire(), onReload(), Event::COMPLETE, the model spawns, ready.
#pragma once

#include "game/board/model/Launcher.h"
#include "game/board/view/QJXGridRenderer.h"

namespace vuzido {

class AbstractLauncher : public Sprite {
public:
    /// Deals a new queue, for a board that has just been built.
    void init(const DiamondGrid& grid);

    /// The bubble to shoot, then the queue.
    const std::vector<Ref<QJXBubble>>& stack() const { return _stack; }
    QJXBubble& current() const { return *_stack[0]; }
    QJXBubble& next() const { return *_stack[1]; }
    /// Whether a ball waits in the barrel.
    bool ready() const { return _ready; }

    /// Hands the current bubble over as the ball.
    Ref<QJXBubble> fire();
    /// The ball has landed or is lost.
    void onReload() { dispatchEvent(Event::COMPLETE); }

    /// These two are refused, and return false, unless a ball is ready.
    bool change(char code);
    bool switchBubble();

    /// Puts these codes at the front; as many drop off the end.
    void updateStack(std::string_view codes);
    /// Gives a colour that is in the window to every bubble whose own is not.
    void removeUselessColorsFromStack(const DiamondGrid& grid);

protected:
    AbstractLauncher(Ref<Launcher> model, Ref<QJXGridRenderer> renderer);

    /// The stack has moved up.
    virtual void arrangeStack() = 0;

    const Ref<Launcher> launcher;

private:
    void onSpawnBall();
    Ref<QJXBubble> spriteFor(const BubbleRef& core) const;

    Ref<QJXGridRenderer> _renderer;
    std::vector<Ref<QJXBubble>> _stack;
    bool _ready = false;
};

} // namespace vuzido
