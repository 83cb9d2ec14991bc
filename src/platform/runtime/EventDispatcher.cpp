/*
 * Keeps one signal for each event type and sends an event to the signal of its type. A bubbling
 * event visits the dispatchers that nextInPath() links, starting with the target. Signals are
 * created when a listener is added; dispatching to an unknown type adds nothing.
 */
#include "platform/runtime/EventDispatcher.h"

#include <array>

namespace vuzido {

namespace {

constexpr std::size_t MAX_PATH = 64;

}

void EventDispatcher::removeEventListener(std::string_view type, const Owner& owner) {
    // Checked first, because listenersOf() would create an entry for an unknown type.
    if (find(type)) {
        listenersOf(type).disconnect(owner);
    }
}

void EventDispatcher::removeEventListeners() {
    // The member is already empty when the old callbacks are destroyed, so code that their
    // destruction runs finds no half-cleared list.
    const auto dropped = std::exchange(_listeners, {});
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const Listeners* listeners = find(type);
    return listeners && listeners->connected();
}

void EventDispatcher::dispatchEvent(const Event& event) {
    event.target = this;
    if (!event.bubbles) {
        deliver(event);
        return;
    }

    // The path is fixed first: a listener that takes the target off the tree does not change who hears of it.
    std::array<EventDispatcher*, MAX_PATH> path{};
    std::size_t length = 0;
    for (EventDispatcher* next = this; next && length < path.size(); next = next->nextInPath()) {
        path[length++] = next;
    }
    // The stop is looked at between dispatchers, not between the listeners of one. A path longer
    // than MAX_PATH ends after 64 dispatchers.
    for (std::size_t i = 0; i < length && !event.stopped(); ++i) {
        path[i]->deliver(event);
    }
}

void EventDispatcher::retire() {
    Owner::retire();
    removeEventListeners();
}

EventDispatcher::Listeners& EventDispatcher::listenersOf(std::string_view type) {
    for (auto& [known, listeners] : _listeners) {
        if (known == type) {
            return listeners;
        }
    }
    return _listeners.emplace_back(type, Listeners()).second;
}

const EventDispatcher::Listeners* EventDispatcher::find(std::string_view type) const {
    for (const auto& [known, listeners] : _listeners) {
        if (known == type) {
            return &listeners;
        }
    }
    return nullptr;
}

void EventDispatcher::deliver(const Event& event) {
    if (const Listeners* listeners = find(event.type)) {
        listeners->emit(event);
    }
}

} // namespace vuzido
