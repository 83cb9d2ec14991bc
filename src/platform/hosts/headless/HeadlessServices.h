/// The headless host's services. Each keeps what it was asked in public fields, for a test to read or to set.
#pragma once

#include "platform/runtime/Random.h"
#include "platform/runtime/host/Host.h"

#include <map>
#include <set>

namespace vuzido {

class RecordedSound final : public SoundChannel {
public:
    RecordedSound(std::string soundName, Playback how) : name(std::move(soundName)), playback(std::move(how)) {}

    SoundTransform transform() const override { return playback.transform; }
    void setTransform(SoundTransform transform) override { playback.transform = transform; }
    double positionMs() const override { return playback.startMs; }
    void stop() override { stopped = true; }

    std::string name;
    Playback playback;
    bool stopped = false;
};

class RecordingAudio final : public Audio {
public:
    std::shared_ptr<SoundChannel> play(const Sound& sound, Playback playback) override {
        return played.emplace_back(std::make_shared<RecordedSound>(sound.name, std::move(playback)));
    }
    double mixerVolume() const override { return _mixerVolume; }
    void setMixerVolume(double volume) override { _mixerVolume = volume; }

    std::vector<std::shared_ptr<RecordedSound>> played;

private:
    double _mixerVolume = 1;
};

class ScriptedDevice final : public Device {
public:
    ScriptedDevice(DeviceFacts facts, std::uint64_t seed) : _facts(std::move(facts)), _entropy(seed) {}

    const DeviceFacts& facts() const override { return _facts; }
    bool networkReachable() override { return reachable; }
    /// Moves with game time.
    double epochMs() override;
    std::uint64_t entropy() override { return static_cast<std::uint64_t>(_entropy.number() * 0x1p53); }
    std::string md5(std::string_view text) override;
    void trace(std::string_view line) override { traced.emplace_back(line); }

    bool reachable = true;
    std::vector<std::string> traced;

private:
    DeviceFacts _facts;
    Random _entropy;
};

class ScriptedHttp final : public HttpClient {
public:
    struct Reply {
        HttpResponse response;
        double delayMs = 0; ///< Game time; infinite for an answer that never comes.
    };

    explicit ScriptedHttp(std::string filesFolder) : _files(std::move(filesFolder)) {}

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Completion onDone) override;
    /// What the request gets when nothing intercepts it.
    HttpResponse soundAnswer(const HttpRequest& request) const;

    /// Asked first about every request, files included: the place for faults. Nothing lets the request pass.
    std::function<std::optional<Reply>(const HttpRequest&)> intercept;
    /// Answers all that is no file beside the game. Without it there is no network.
    std::function<HttpResponse(const HttpRequest&)> network;
    std::vector<HttpRequest> requests;

private:
    std::string _files;
};

class MemoryStorage final : public Storage {
public:
    std::optional<std::string> load(std::string_view name) override;
    bool save(std::string_view name, std::string_view content) override;
    void setAside(std::string_view name) override;

    std::map<std::string, std::string, std::less<>> stored;
    std::vector<std::string> setAsideContents;
    bool refuses = false;
};

class RecordingChannel final : public MessageChannel {
public:
    void send(std::string_view mailbox, std::string_view message) override { sent.emplace_back(mailbox, message); }
    bool listen(std::string_view mailbox, Receiver receiver) override {
        receivers[std::string(mailbox)] = std::move(receiver);
        return true;
    }

    std::vector<std::pair<std::string, std::string>> sent;
    std::map<std::string, Receiver> receivers;
};

class RecordingPage final : public PageBridge {
public:
    std::string address() override { return location; }
    void console(std::string_view method, std::string_view text) override { consoleLines.emplace_back(method, text); }
    void alert(std::string_view text) override { alerts.emplace_back(text); }
    void writeToPopUp(std::string_view text, std::string_view color) override { popUpLines.emplace_back(text, color); }
    void askBeforeLeaving(bool ask) override { asksBeforeLeaving = ask; }
    void keepSession(std::string_view sid) override { keptSession = sid; }

    std::string location = "http://localhost:8080/";
    std::vector<std::pair<std::string, std::string>> consoleLines;
    std::vector<std::string> alerts;
    std::vector<std::pair<std::string, std::string>> popUpLines;
    bool asksBeforeLeaving = false;
    std::string keptSession;
};

class RecordingSharing final : public NativeSharing {
public:
    struct Opened {
        Share share;
        std::function<void(ShareOutcome)> end; ///< Call it to close the sheet.
    };

    void initFacebook(const std::string& applicationId) override { facebookId = applicationId; }
    bool available(ShareSheet sheet) override { return !unavailable.contains(sheet); }
    void open(const Share& share, std::function<void(ShareOutcome)> onEnd) override {
        opened.push_back({share, std::move(onEnd)});
    }

    std::string facebookId;
    std::set<ShareSheet> unavailable;
    std::vector<Opened> opened;
};

class RecordingWindow final : public Window {
public:
    bool bindGraphics() override;
    void setCursor(Cursor shown) override { cursor = shown; }
    void showTextEntry(const TextEntry& entry) override { textEntry = entry; }
    void hideTextEntry() override { textEntry.reset(); }
    std::string clipboard() override { return clipboardText; }
    void setClipboard(std::string_view text) override { clipboardText = text; }
    void showModal(const std::string& title, const std::string& message) override {
        modals.emplace_back(title, message);
    }
    bool quitRequested() override { return quitting; }
    void openBrowser(const std::string& address, std::function<void()> onFailure) override {
        openedAddresses.push_back(address);
        if (!hasBrowser) {
            onFailure();
        }
    }

    /// Rendering is slow without a GPU, so until this is set a snapshot of the stage is blank.
    bool renders = false;
    Cursor cursor = Cursor::Arrow;
    std::optional<TextEntry> textEntry;
    std::string clipboardText;
    std::vector<std::pair<std::string, std::string>> modals;
    std::vector<std::string> openedAddresses;
    bool hasBrowser = true;
    bool quitting = false;
};

/// Puts off decoding a large picture until it is drawn, which in most tests is never.
class LazyDecoder final : public PictureDecoder {
public:
    void decode(std::string file, PictureSize size, Completion onDone) override;
    /// The size of the files behind the pictures that are still in use.
    std::size_t heldBytes() const;

private:
    std::vector<std::weak_ptr<const std::string>> _files;
};

} // namespace vuzido
