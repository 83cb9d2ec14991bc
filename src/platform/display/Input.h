/// Touch, wheel and key events. All of them bubble from their target up to the stage.
///
///     area->onTouch(*this, [this](const TouchEvent& event) {
///         if (const Touch* touch = event.getTouch(*area, TouchPhase::Ended)) { fire(touch->locationIn(*area)); }
///     });
#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Geometry.h"

namespace vuzido {

class DisplayObject;

/// A touch keeps the target that it began on until it ends. One that is cancelled, by the system or by a scroll
/// container that took it over, never reports Ended.
enum class TouchPhase { Hover, Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point global;
    Point previousGlobal;
    DisplayObject* target = nullptr;

    Point locationIn(const DisplayObject& space) const;
};

class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& current) : Event(TOUCH, true), touch(current) {}

    /// The touch, when it is on `object` or on something inside it. When the mouse moves off an object, that object
    /// gets one last event for which this is null.
    const Touch* getTouch(const DisplayObject& object) const;
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const;

    Touch touch;
};

class WheelEvent final : public Event {
public:
    static constexpr std::string_view WHEEL = "wheel";

    explicit WheelEvent(double linesDown) : Event(WHEEL, true), lines(linesDown) {}

    double lines;
};

/// Key codes. Letters and digits are their upper-case ASCII codes.
namespace Key {
inline constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESCAPE = 27, SPACE = 32, END = 35, HOME = 36;
inline constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46, NUMPAD_0 = 96;
} // namespace Key

struct KeyStroke {
    int keyCode = 0;
    bool shift = false;
    bool control = false; ///< Or the command key.
};

/// Its target is the object with the focus, or else the stage.
class KeyboardEvent final : public Event, public KeyStroke {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(bool down, const KeyStroke& stroke) : Event(down ? KEY_DOWN : KEY_UP, true), KeyStroke(stroke) {}
};

} // namespace vuzido
