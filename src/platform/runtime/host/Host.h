/// Everything that a program asks of the machine it runs on. The desktop, the browser and the headless host each
/// implement it; game code reaches it through host(). All calls and all callbacks are on the main thread.
#pragma once

#include "platform/runtime/host/Audio.h"
#include "platform/runtime/host/Device.h"
#include "platform/runtime/host/HttpClient.h"
#include "platform/runtime/host/MessageChannel.h"
#include "platform/runtime/host/NativeSharing.h"
#include "platform/runtime/host/PageBridge.h"
#include "platform/runtime/host/Picture.h"
#include "platform/runtime/host/Storage.h"
#include "platform/runtime/host/SystemFonts.h"
#include "platform/runtime/host/Window.h"

namespace vuzido {

class Host {
public:
    virtual ~Host() = default;

    virtual Audio& audio() = 0;
    virtual Device& device() = 0;
    virtual HttpClient& http() = 0;
    virtual MessageChannel& messages() = 0;
    virtual PictureDecoder& pictures() = 0;
    virtual Storage& storage() = 0;
    virtual Window& window() = 0;

    /// Null outside a web page.
    virtual PageBridge* page() { return nullptr; }
    /// Null where the device has no sharing sheets.
    virtual NativeSharing* sharing() { return nullptr; }
    /// Null where the machine's fonts are out of reach: then a character that the program's faces lack is a "?".
    virtual SystemFonts* systemFonts() { return nullptr; }

    /// What the program was started with: the hosting page's parameters, or the flags and environment of the desktop.
    virtual const Form& parameters() const = 0;
};

/// The running program's host.
Host& host();

/// Shows an address in the browser. Anything but http and https is refused, with false. `onFailure` runs later, at most
/// once, when the machine has no browser that would show it.
bool openUrl(const std::string& address, std::function<void()> onFailure = {});

} // namespace vuzido
