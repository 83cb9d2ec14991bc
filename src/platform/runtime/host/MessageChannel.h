/// Named mailboxes between programs of one user on one machine, for log consoles.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vuzido {

class MessageChannel {
public:
    using Receiver = std::function<void(const std::string& message)>;

    virtual ~MessageChannel() = default;

    /// Never waits. A message that nobody listens for is dropped.
    virtual void send(std::string_view mailbox, std::string_view message) = 0;
    /// Receives that mailbox's messages from now on, in place of any earlier receiver. False when it cannot be had.
    /// A null receiver gives the mailbox up.
    virtual bool listen(std::string_view mailbox, Receiver receiver) = 0;
};

} // namespace vuzido
