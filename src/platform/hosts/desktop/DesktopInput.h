/// Turns SDL's events into the engine's: mouse, fingers, keys, typing, and what happens to the window.
#pragma once

#include "platform/display/Engine.h"
#include "platform/hosts/desktop/DesktopWindow.h"

namespace vuzido {

class DesktopInput final {
public:
    DesktopInput(DesktopWindow& window, Engine& engine);

    /// Passes on all the events that are waiting. False once the user has asked to quit.
    bool pump();
    bool minimised() const { return _minimised; }

private:
    void onWindow(const SDL_WindowEvent& event);
    void onMouse(TouchPhase phase, int x, int y);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onKey(const SDL_KeyboardEvent& event);
    void fitSurface();

    DesktopWindow& _window;
    Engine& _engine;
    Point _mouse;
    bool _pressed = false;
    bool _minimised = false;
};

} // namespace vuzido
