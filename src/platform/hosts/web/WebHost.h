/// The host in a web page. Each service here is a thin skin over a script of web/host/.
#pragma once

#include "platform/hosts/web/WebFonts.h"
#include "platform/hosts/web/WebMedia.h"
#include "platform/hosts/web/WebSystem.h"
#include "platform/hosts/web/WebWindow.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

// Some members answer for several interfaces, so the audio, HTTP and picture services share one
// list of pending work. Callers get references and pointers into the host, which must outlive
// their use.
class WebHost final : public Host {
public:
    Audio& audio() override { return _media; }
    Device& device() override { return _system; }
    HttpClient& http() override { return _media; }
    MessageChannel& messages() override { return _system; }
    PictureDecoder& pictures() override { return _media; }
    Storage& storage() override { return _system; }
    Window& window() override { return _window; }
    PageBridge* page() override { return &_window; }
    SystemFonts* systemFonts() override { return &_fonts; }
    const Form& parameters() const override { return _parameters; }

    void poll() {
        _media.poll();
        _system.poll();
    }

private:
    // Decoded once, while the host is built, so the page must have set its `services` before the
    // host is first used.
    Form _parameters = Form::decode(pageService("parameters").as<std::string>());
    WebMedia _media;
    WebSystem _system;
    WebWindow _window;
    WebFonts _fonts;
};

} // namespace vuzido
