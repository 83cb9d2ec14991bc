/// Runs a program in a window.
///
///     DesktopHost({.title = "Demo", .filesFolder = assets, .dataFolder = data}).run([] { return make<Demo>(); });
#pragma once

#include "platform/display/Engine.h"
#include "platform/hosts/desktop/DesktopDevice.h"
#include "platform/hosts/desktop/DesktopWindow.h"
#include "platform/hosts/desktop/FileStorage.h"
#include "platform/hosts/desktop/Mixer.h"
#include "platform/hosts/desktop/SocketChannel.h"
#include "platform/hosts/desktop/Speaker.h"
#include "platform/hosts/desktop/ThreadedDecoder.h"
#include "platform/hosts/native/CurlHttpClient.h"
#include "platform/hosts/native/NativeFonts.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

struct DesktopOptions {
    std::string title;
    std::string icon;        ///< One of the files beside the program.
    std::string filesFolder; ///< The files beside the program.
    std::string dataFolder;  ///< Holds the local store.
    DeviceFacts device;
    bool needsNetwork = false;
};

class DesktopHost final : public Host {
public:
    /// Throws one readable line when no window can be had.
    explicit DesktopHost(const DesktopOptions& options);

    /// Returns when the user closes the window.
    void run(const ProgramFactory& program, Form parameters = {});

    Audio& audio() override { return _mixer; }
    Device& device() override { return _device; }
    HttpClient& http() override { return _http; }
    MessageChannel& messages() override { return _messages; }
    PictureDecoder& pictures() override { return _pictures; }
    Storage& storage() override { return _storage; }
    Window& window() override { return _window; }
    SystemFonts* systemFonts() override { return &nativeFonts(); }
    const Form& parameters() const override { return _parameters; }

private:
    void pollServices();

    Form _parameters;
    DesktopDevice _device;
    DesktopWindow _window;
    Mixer _mixer;
    Speaker _speaker{_mixer};
    CurlHttpClient _http;
    SocketChannel _messages;
    ThreadedDecoder _pictures;
    FileStorage _storage;
};

} // namespace vuzido
