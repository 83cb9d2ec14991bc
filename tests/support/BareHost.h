/// A host without screen or sound, for code that needs only a clock, a store and a network.
///
///     BareHost host;
///     host.restart();      // a new runtime on the same store
///     host.pass(1500);
#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <map>

namespace vuzido {

class BareHost final : public Host,
                       private Audio,
                       private Device,
                       private HttpClient,
                       private MessageChannel,
                       private Storage {
public:
    BareHost() { restart(); }

    void restart() { _runtime.emplace(*this); }
    /// Steps the clock through this much game time.
    void pass(double milliseconds);

    std::map<std::string, std::string, std::less<>> stored;
    std::vector<HttpRequest> requests;
    std::vector<std::string> traced;
    /// Mailbox and message.
    std::vector<std::pair<std::string, std::string>> posted;
    /// One with a null receiver counts as another program's.
    std::map<std::string, Receiver, std::less<>> mailboxes;
    PageBridge* hostingPage = nullptr;
    /// Takes the place of `stored`.
    Storage* disk = nullptr;
    /// Answers the requests; at first there is no network.
    std::function<HttpResponse(const HttpRequest&)> respond = [](const HttpRequest&) {
        return HttpResponse::failure("no network");
    };

private:
    Audio& audio() override { return *this; }
    Device& device() override { return *this; }
    HttpClient& http() override { return *this; }
    MessageChannel& messages() override { return *this; }
    Storage& storage() override { return disk ? *disk : static_cast<Storage&>(*this); }
    const Form& parameters() const override { return _parameters; }
    PageBridge* page() override { return hostingPage; }
    PictureDecoder& pictures() override;
    Window& window() override;

    std::shared_ptr<SoundChannel> play(const Sound&, Playback) override { return nullptr; }
    double mixerVolume() const override { return _mixerVolume; }
    void setMixerVolume(double volume) override { _mixerVolume = volume; }

    const DeviceFacts& facts() const override { return _facts; }
    bool networkReachable() override { return true; }
    double epochMs() override { return 0; }
    std::uint64_t entropy() override { return ++_entropy; }
    std::string md5(std::string_view text) override;
    void trace(std::string_view line) override { traced.emplace_back(line); }

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Completion onDone) override;

    void send(std::string_view mailbox, std::string_view message) override { posted.emplace_back(mailbox, message); }
    bool listen(std::string_view mailbox, Receiver receiver) override;

    std::optional<std::string> load(std::string_view name) override;
    bool save(std::string_view name, std::string_view content) override;
    void setAside(std::string_view name) override { stored.erase(std::string(name)); }

    Form _parameters;
    DeviceFacts _facts;
    double _mixerVolume = 1;
    std::uint64_t _entropy = 0;
    std::optional<Runtime> _runtime;
};

} // namespace vuzido
