/// What a host drives: a runtime with a stage on it.
///
///     Engine engine(host);
///     engine.start([] { return make<Main>(); });
///     for (;;) {
///         engine.pointer(...);                       // as input arrives
///         if (engine.advance(elapsedSeconds) && engine.render()) {
///             swapBuffers();
///         }
///     }
///
/// The stage is shown whole in the middle of the surface, at the surface's own pixel density. The engine must be
/// destroyed before the host's services and its GL context.
#pragma once

#include "platform/display/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Window.h"

namespace vuzido {

/// Makes a program's main object, which lives as long as the engine.
using ProgramFactory = std::function<Ref<Owner>()>;

class Engine final {
public:
    explicit Engine(Host& host);

    void start(const ProgramFactory& program);
    Runtime& runtime() { return _runtime; }

    /// The size of the drawing surface, in device pixels.
    void resize(int width, int height);
    /// Where the stage lies on the surface.
    Rect viewport() const;

    /// Lets real time pass. True when there may be something new to draw.
    bool advance(double seconds);
    /// Draws into the framebuffer that is bound, unless that would repeat the last frame. Whether it drew.
    bool render();
    /// Forgets every GPU object; the next render() makes them again. For a lost context.
    void dropGraphics();

    /// Tells the program that it came to the foreground, or left it.
    void setActive(bool active);

    /// Positions are in surface pixels. The mouse is pointer 0; it hovers while its button is up.
    void pointer(int id, TouchPhase phase, Point position);
    /// The mouse left the surface, or the system took a touch away: it ends without triggering anything.
    void cancelPointer(int id);
    /// Positive `lines` scroll down.
    void wheel(Point position, double lines);
    void key(bool down, const KeyStroke& stroke);
    /// Characters typed, for the text control that has the focus.
    void typeText(std::string_view text);
    /// For a host that edits in a field of its own: the focused control's whole new state. Such a host sends no
    /// typeText(), and of the keys pressed in its field only Tab, Enter and Escape.
    void replaceText(const TextState& state);
    /// Input waits for the next step. A host that does the editing itself cannot wait to learn where the focus goes.
    void deliverInput();
    /// Whether a touch there would focus a text control. Phones raise their keyboard only from inside a gesture.
    bool takesTextAt(Point position) const;

private:
    Point toStage(Point position) const;

    Runtime _runtime;
    Rect _surface;
    bool _exposed = true;
};

} // namespace vuzido
