/// Queues the host's input and, at the start of each step, delivers it to the objects that it concerns.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/host/Window.h"

namespace vuzido {

class InputRouter final : public Owner {
public:
    struct PointerInput {
        int id;
        TouchPhase phase;
        Point position; ///< On the stage.
    };
    struct WheelInput {
        Point position;
        double lines;
    };
    struct KeyInput {
        bool down;
        KeyStroke stroke;
    };
    struct TypedText {
        std::string text;
    };
    using Input = std::variant<PointerInput, WheelInput, KeyInput, TypedText, TextState>;

    InputRouter();
    static InputRouter& getInstance();

    void post(Input input);
    /// Delivers all that is queued without waiting for the next step. Not for use inside one.
    void flush();
    /// Cancels every touch in progress.
    void cancelAll();
    void capture(int id, DisplayObject& newTarget);
    /// Gives every touch in progress to `newTarget`.
    void captureAll(DisplayObject& newTarget);

    static bool takesText(const DisplayObject* target);

private:
    struct Pointer {
        int id = 0;
        Point position;
        std::weak_ptr<DisplayObject> target;
        bool down = false;
        bool movedThisStep = false;

        /// Null once the target has left the stage.
        DisplayObject* liveTarget() const;
    };

    void step();
    Pointer& pointer(int id);
    void updateCursor();

    void deliver(const PointerInput& input);
    static void deliver(const WheelInput& input);
    static void deliver(const KeyInput& input);
    static void deliver(const TypedText& input);
    static void deliver(const TextState& input);

    std::vector<Input> _queue;
    std::vector<Pointer> _pointers;
    std::optional<Point> _mouse;
    Cursor _cursor = Cursor::Arrow;
};

} // namespace vuzido
