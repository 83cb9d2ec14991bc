/// A call on the local message channel. It travels as JSON: {"method": "setID", "arguments": ["7"]}.
#pragma once

#include "platform/runtime/Json.h"

namespace vuzido {

struct RemoteCall {
    /// A message that is no call gives one without a method.
    static RemoteCall decode(std::string_view message);
    void sendTo(std::string_view mailbox) const;

    std::string method;
    std::vector<Json> arguments;
};

} // namespace vuzido
