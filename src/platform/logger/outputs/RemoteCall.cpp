/*
 * Turns a call into JSON for a mailbox and back; text that does not parse becomes null, which
 * yields an empty method and no arguments.
 */
#include "platform/logger/outputs/RemoteCall.h"

#include "platform/runtime/host/Host.h"

namespace vuzido {

RemoteCall RemoteCall::decode(std::string_view message) {
    const Json call = Json::parse(message).value_or(Json());
    return {call["method"].text(), call["arguments"].items()};
}

void RemoteCall::sendTo(std::string_view mailbox) const {
    host().messages().send(mailbox, Json::object({{"method", method}, {"arguments", Json::array(arguments)}}).dump());
}

} // namespace vuzido
