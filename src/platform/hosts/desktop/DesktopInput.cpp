/*
 * Drains SDL's queue once per turn and translates each event for the engine. Positions are
 * converted to surface pixels first, since the window may be measured in larger units. The mouse
 * and the fingers share one pointer interface and are told apart by id. The pressed and minimised
 * flags carry over between turns and decide how later events are read.
 */
#include "platform/hosts/desktop/DesktopInput.h"

#include <utility>

namespace vuzido {

namespace {

// The mouse's pointer id; fingers are numbered from the next one up.
constexpr int MOUSE = 0;
constexpr double LINES_PER_NOTCH = 3;

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_TAB, Key::TAB},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_SPACE, Key::SPACE},
    {SDLK_END, Key::END},
    {SDLK_HOME, Key::HOME},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_UP, Key::UP},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DOWN, Key::DOWN},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_KP_0, Key::NUMPAD_0},
};

/// 0 for a key that has no code.
int keyCodeOf(SDL_Keycode key) {
    // SDL's letter keys have the codes of the lower-case letters, so SDLK_c becomes 'A' + 2, which
    // is 'C', whether or not Shift is held.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    // SDL numbers the keypad from 1 to 9 and puts 0 after 9, so 0 is outside this range and stands
    // in the table.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return Key::NUMPAD_0 + 1 + (key - SDLK_KP_1);
    }
    for (const auto& [named, code] : NAMED_KEYS) {
        if (named == key) {
            return code;
        }
    }
    return 0;
}

} // namespace

DesktopInput::DesktopInput(DesktopWindow& window, Engine& engine) : _window(window), _engine(engine) {
    fitSurface();
}

bool DesktopInput::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // Events queued behind the quit are left unread.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_MOUSEMOTION:
            // Motion is a drag only while the left button is down; the other buttons never set
            // _pressed.
            onMouse(_pressed ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _pressed = event.button.state == SDL_PRESSED;
                onMouse(_pressed ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        // SDL counts a turn away from the user as positive, so the sign is flipped: one notch
        // towards the user gives 3 lines. The event is placed at the last known mouse position.
        case SDL_MOUSEWHEEL: _engine.wheel(_mouse, -LINES_PER_NOTCH * event.wheel.preciseY); break;
        case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
        case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT: _engine.typeText(event.text.text); break;
        }
    }
    return true;
}

void DesktopInput::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitSurface(); break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag may go on outside the window, so a held button keeps the pointer alive until its
        // release.
        if (!_pressed) {
            _engine.cancelPointer(MOUSE);
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: {
        const bool away = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
        // Several of these events can follow one change, such as shown and then restored. The
        // engine hears only of a real switch.
        if (std::exchange(_minimised, away) != away) {
            _engine.setActive(!away);
        }
        break;
    }
    }
}

void DesktopInput::onMouse(TouchPhase phase, int x, int y) {
    _mouse = _window.toSurface({1.0 * x, 1.0 * y});
    _engine.pointer(MOUSE, phase, _mouse);
}

void DesktopInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // Only touch screens count here. A touchpad reports fingers too, but they do not point at a
    // place in the window.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        const PictureSize surface = _window.surfaceSize();
        // The cast keeps 16 bits of SDL's 64-bit finger id, so the result runs from 1 to 65536,
        // fits an int and never equals MOUSE.
        const int id = MOUSE + 1 + static_cast<std::uint16_t>(finger.fingerId);
        // SDL gives finger positions as fractions of the window, so 0.5 on a surface 1600 wide is
        // 800.
        _engine.pointer(id, phase, {finger.x * surface.width, finger.y * surface.height});
    }
}

void DesktopInput::onKey(const SDL_KeyboardEvent& event) {
    // Keys without a code are dropped here; the text they type still arrives through
    // SDL_TEXTINPUT.
    if (const int code = keyCodeOf(event.keysym.sym)) {
        const auto held = [&](int modifiers) { return (event.keysym.mod & modifiers) != 0; };
        // Either Shift key counts, and Ctrl and the GUI key (Command on a Mac) are reported as one
        // modifier.
        _engine.key(event.state == SDL_PRESSED, {code, held(KMOD_SHIFT), held(KMOD_CTRL | KMOD_GUI)});
    }
}

void DesktopInput::fitSurface() {
    const PictureSize surface = _window.surfaceSize();
    _engine.resize(surface.width, surface.height);
}

} // namespace vuzido
