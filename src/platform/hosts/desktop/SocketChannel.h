/// Mailboxes as Unix datagram sockets, in a folder that only the user can enter.
#pragma once

#include "platform/runtime/host/MessageChannel.h"

#include <map>
#include <memory>

namespace vuzido {

class SocketChannel final : public MessageChannel {
public:
    /// Below XDG_RUNTIME_DIR, or else below /tmp.
    static std::string defaultFolder();

    /// A folder that is not the user's own and private is not used: nothing is then sent or received.
    explicit SocketChannel(std::string folder = defaultFolder());

    void send(std::string_view mailbox, std::string_view message) override;
    bool listen(std::string_view mailbox, Receiver receiver) override;

    /// Hands over the messages that have arrived.
    void poll();

private:
    struct Mailbox;

    std::string pathOf(std::string_view mailbox) const;

    std::string _folder;
    std::map<std::string, std::shared_ptr<Mailbox>> _mailboxes;
};

} // namespace vuzido
