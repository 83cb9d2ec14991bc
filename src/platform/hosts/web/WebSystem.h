/// The browser as a device, with localStorage for a store and BroadcastChannel for mailboxes.
#pragma once

#include "platform/runtime/host/Device.h"
#include "platform/runtime/host/MessageChannel.h"
#include "platform/runtime/host/Storage.h"

#include <map>

namespace vuzido {

class WebSystem final : public Device, public Storage, public MessageChannel {
public:
    const DeviceFacts& facts() const override { return _facts; }
    bool networkReachable() override;
    double epochMs() override;
    std::uint64_t entropy() override;
    std::string md5(std::string_view) override { return ""; }
    void trace(std::string_view line) override;

    std::optional<std::string> load(std::string_view name) override;
    bool save(std::string_view name, std::string_view content) override;
    void setAside(std::string_view name) override;

    void send(std::string_view mailbox, std::string_view message) override;
    /// Pages share a mailbox, so none is ever taken.
    bool listen(std::string_view mailbox, Receiver receiver) override;

    /// Hands over the messages that have arrived.
    void poll();

private:
    DeviceFacts _facts{.installed = false, .manufacturer = "Web", .system = "Web"};
    std::map<std::string, Receiver> _receivers;
};

} // namespace vuzido
