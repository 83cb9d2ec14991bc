#pragma once

/// How a request to the network ended. `Server` dispatches it.

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Json.h"

namespace vuzido {

class ServerEvent final : public Event {
public:
    /// The request was answered. A refusal is an answer too: an object with an `error` text.
    static constexpr std::string_view RECEIVED = "onServerResponse";
    /// No usable answer came.
    static constexpr std::string_view FAILED = "onServerFailed";

    explicit ServerEvent(std::string_view eventType, Json data = {}, bool bubbling = false)
        : Event(eventType, bubbling), _data(std::move(data)) {}

    /// The parsed answer; null after a failure.
    const Json& data() const { return _data; }

private:
    Json _data;
};

} // namespace vuzido
