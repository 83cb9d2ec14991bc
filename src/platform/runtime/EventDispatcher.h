/// Events with string types.
///
///     mode->addEventListener(Event::COMPLETE, *this, [this] { onLevelEnd(); });
///     server.addEventListener<ServerEvent>(ServerEvent::RECEIVED, *this, [this](const ServerEvent& event) { ... });
///     dispatchEvent(Event::COMPLETE);
///
/// Delivery is synchronous, and as safe against changes on the way as a Signal's.
#pragma once

#include "platform/runtime/Signal.h"

#include <string>
#include <string_view>

namespace vuzido {

class EventDispatcher;

class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";

    explicit Event(std::string_view eventType, bool bubbling = false) : type(eventType), bubbles(bubbling) {}
    virtual ~Event() = default;

    /// Keeps a bubbling event from going on to the next parent.
    void stopPropagation() const { _stopped = true; }
    bool stopped() const { return _stopped; }

    std::string_view type;
    bool bubbles;
    /// Who dispatched the event.
    mutable EventDispatcher* target = nullptr;

private:
    mutable bool _stopped = false;
};

class EventDispatcher : public Owner {
public:
    /// The listener takes nothing, or the event as a `const E&`.
    template <class E = Event, class Listener>
    Binding addEventListener(std::string_view type, const Owner& owner, Listener listener) {
        return listenersOf(type).connect(owner, [listener = std::move(listener)](const Event& event) {
            if constexpr (std::is_invocable_v<const Listener&>) {
                listener();
            } else {
                listener(dynamic_cast<const E&>(event));
            }
        });
    }

    /// Removes the listeners that `owner` has for one type.
    void removeEventListener(std::string_view type, const Owner& owner);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(const Event& event);
    void dispatchEvent(std::string_view type) { dispatchEvent(Event(type)); }

protected:
    void retire() override;

    /// Where a bubbling event goes next.
    virtual EventDispatcher* nextInPath() const { return nullptr; }

private:
    using Listeners = Signal<const Event&>;

    Listeners& listenersOf(std::string_view type);
    const Listeners* find(std::string_view type) const;
    void deliver(const Event& event);

    std::vector<std::pair<std::string, Listeners>> _listeners;
};

} // namespace vuzido
