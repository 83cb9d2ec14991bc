/*
 * Keeps the host's input in a queue and hands it to objects on the stage. post() adds at the back,
 * step() takes from the front, and an overload of deliver() for each kind of input finds the
 * receiver: the object under the position, or the one with the focus. For each pointer id it
 * remembers the target, the last position and whether it is down, so that a drag stays with the
 * object it began on. The cursor is worked out once, after a step's deliveries.
 */
#include "platform/display/InputRouter.h"

#include "platform/display/Stage.h"
#include "platform/display/controls/TextInput.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

DisplayObject* objectAt(Point position) {
    return Stage::getInstance().hitTest(position);
}

// Null both when nothing has the focus and when the object that has it is not a text input.
TextInput* focusedInput() {
    return dynamic_cast<TextInput*>(Stage::getInstance().focus());
}

Cursor cursorOver(const DisplayObject* target) {
    if (InputRouter::takesText(target)) {
        return Cursor::Text;
    }
    for (const DisplayObject* object = target; object; object = object->parent()) {
        if (object->useHandCursor) {
            return Cursor::Hand;
        }
    }
    return Cursor::Arrow;
}

void dropFocusUnlessOn(const DisplayObject* target) {
    Stage& stage = Stage::getInstance();
    if (stage.focus() && !InputRouter::takesText(target)) {
        stage.setFocus(nullptr);
    }
}

} // namespace

// The lock ends on return, so the result is good only while something else, such as the parent,
// owns the object.
DisplayObject* InputRouter::Pointer::liveTarget() const {
    const auto object = target.lock();
    return object && object->onStage() ? object.get() : nullptr;
}

InputRouter::InputRouter() {
    Runtime::current().clock().input.connect(*this, [this] { step(); });
}

InputRouter& InputRouter::getInstance() {
    return Runtime::service<InputRouter>();
}

void InputRouter::post(Input input) {
    const auto* next = std::get_if<PointerInput>(&input);
    auto* last = _queue.empty() ? nullptr : std::get_if<PointerInput>(&_queue.back());
    const bool isMove = next && (next->phase == TouchPhase::Hover || next->phase == TouchPhase::Moved);
    // Only the newest queued entry is compared. Moves to 10, 20 and 30 become one move to 30, but
    // a key pressed between two moves keeps them apart, and so in order.
    if (isMove && last && last->id == next->id && last->phase == next->phase) {
        last->position = next->position;
    } else {
        _queue.push_back(std::move(input));
    }
}

void InputRouter::flush() {
    // One step may hold back an Ended. The next clears the mark that held it, so the loop comes to
    // an end.
    while (!_queue.empty()) {
        step();
    }
}

void InputRouter::cancelAll() {
    // Undelivered input is lost, so a touch whose Began was still queued is never heard of.
    // Hovering pointers are cancelled too, which makes the router forget the mouse position.
    _queue.clear();
    for (const Pointer& known : _pointers) {
        post(PointerInput{known.id, TouchPhase::Cancelled, known.position});
    }
}

void InputRouter::capture(int id, DisplayObject& newTarget) {
    Pointer& captured = pointer(id);
    DisplayObject* old = captured.liveTarget();
    // An unknown id gets a fresh entry from pointer(), which is not down, so nothing is captured.
    if (!captured.down || old == &newTarget) {
        return;
    }
    // The new target is stored before the old one is told, so a listener finds the handover done.
    captured.target = share(newTarget);
    if (old) {
        old->dispatchEvent(TouchEvent({id, TouchPhase::Cancelled, captured.position, captured.position, old}));
    }
}

void InputRouter::captureAll(DisplayObject& newTarget) {
    for (std::size_t i = 0; i < _pointers.size(); ++i) { // A cancelled target may touch the list.
        capture(_pointers[i].id, newTarget);
    }
}

bool InputRouter::takesText(const DisplayObject* target) {
    return target && (dynamic_cast<const TextInput*>(target) || takesText(target->parent()));
}

void InputRouter::step() {
    // A pointer that is up is forgotten once its target was cleared or destroyed. One that hovers
    // over a living object stays, so that the object can be told when it leaves.
    std::erase_if(_pointers, [](const Pointer& known) { return !known.down && known.target.expired(); });
    for (Pointer& known : _pointers) {
        known.movedThisStep = false;
    }
    while (!_queue.empty()) {
        // Frame listeners must see where a finger is before it lifts, or a quick tap would shoot at the old aim.
        const auto* next = std::get_if<PointerInput>(&_queue.front());
        // Began sets the mark as well as Moved, so a Began and Ended queued together take two
        // steps. What is queued behind the Ended waits with it, which keeps the order.
        if (next && next->phase == TouchPhase::Ended && pointer(next->id).movedThisStep) {
            break;
        }
        // The entry leaves the queue before it is delivered, because a listener may post more
        // input or clear the queue.
        const Input input = std::move(_queue.front());
        _queue.erase(_queue.begin());
        std::visit([this](const auto& one) { this->deliver(one); }, input);
    }
    updateCursor();
}

// Adds an entry for a new id. That can move the others in memory, so a reference from here must
// not be used after listeners have run.
InputRouter::Pointer& InputRouter::pointer(int id) {
    const auto known = std::find_if(_pointers.begin(), _pointers.end(), [id](const auto& one) { return one.id == id; });
    return known != _pointers.end() ? *known : _pointers.emplace_back(Pointer{.id = id});
}

void InputRouter::updateCursor() {
    const Cursor wanted = _mouse ? cursorOver(objectAt(*_mouse)) : Cursor::Arrow;
    if (std::exchange(_cursor, wanted) != wanted) {
        host().window().setCursor(wanted);
    }
}

void InputRouter::deliver(const PointerInput& input) {
    const bool seeksTarget = input.phase == TouchPhase::Hover || input.phase == TouchPhase::Began;
    const bool cancelled = input.phase == TouchPhase::Cancelled;
    // The nested call has the Cancelled phase, which seeks no target, so it goes one level deep.
    if (seeksTarget && pointer(input.id).down) {
        deliver(PointerInput{input.id, TouchPhase::Cancelled, {}}); // Its release never reached us.
    }

    Pointer& state = pointer(input.id);
    DisplayObject* const previous = state.liveTarget();
    const Point position = cancelled ? state.position : input.position;
    // Hover and Began look under the position; the other phases stay with the remembered target,
    // and reach nobody if the pointer is not down.
    DisplayObject* const target = seeksTarget ? objectAt(position) : state.down ? previous : nullptr;
    const Touch touch{input.id, input.phase, position, input.phase == TouchPhase::Began ? position : state.position,
                      target};
    const bool leftPrevious = previous && !state.down && previous != target;

    // The state is complete before any event goes out, since listeners may call capture() or add
    // pointers.
    state.position = position;
    state.movedThisStep = true;
    state.down = input.phase == TouchPhase::Began || (state.down && input.phase == TouchPhase::Moved);
    state.target = target && !cancelled ? share(*target) : nullptr;
    if (input.phase == TouchPhase::Hover || (cancelled && input.id == 0)) {
        _mouse = cancelled ? std::nullopt : std::optional(position);
    }

    // The touch carries the new target, so getTouch() on the object that was left gives null,
    // unless the new target lies inside it.
    if (leftPrevious) {
        previous->dispatchEvent(TouchEvent({input.id, TouchPhase::Hover, position, touch.previousGlobal, target}));
    }
    if (input.phase == TouchPhase::Began) {
        dropFocusUnlessOn(target);
    }
    if (target && target->onStage()) {
        target->dispatchEvent(TouchEvent(touch));
    }
}

void InputRouter::deliver(const WheelInput& input) {
    if (DisplayObject* target = objectAt(input.position)) {
        target->dispatchEvent(WheelEvent(input.lines));
    }
}

void InputRouter::deliver(const KeyInput& input) {
    Stage& stage = Stage::getInstance();
    DisplayObject& target = stage.focus() ? *stage.focus() : stage;
    target.dispatchEvent(KeyboardEvent(input.down, input.stroke));
}

void InputRouter::deliver(const TypedText& input) {
    if (TextInput* field = focusedInput()) {
        field->insert(input.text);
    }
}

void InputRouter::deliver(const TextState& input) {
    if (TextInput* field = focusedInput()) {
        field->setState(input);
    }
}

} // namespace vuzido
