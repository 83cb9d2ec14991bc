/// The desktop as a device: an installed application on itself, or on a phone that it stands in for.
#pragma once

#include "platform/runtime/host/Device.h"

#include <map>

namespace vuzido {

/// "desktop", "iphone", "ipad" and "android".
const std::map<std::string, DeviceFacts>& knownDevices();

class DesktopDevice final : public Device {
public:
    /// A program whose server is on this machine needs no network, and is never told that it lacks one.
    DesktopDevice(DeviceFacts facts, bool needsNetwork) : _facts(std::move(facts)), _needsNetwork(needsNetwork) {}

    const DeviceFacts& facts() const override { return _facts; }
    bool networkReachable() override;
    double epochMs() override;
    std::uint64_t entropy() override;
    std::string md5(std::string_view text) override;
    void trace(std::string_view line) override;

private:
    DeviceFacts _facts;
    bool _needsNetwork;
};

} // namespace vuzido
