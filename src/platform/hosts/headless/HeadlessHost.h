/// A host without a screen, for tests and tools. Its clock moves only when told to, and all its randomness follows
/// from a seed, so minutes of play take milliseconds and every run can be replayed.
///
///     HeadlessHost host({.device = HeadlessHost::iPhone()});
///     host.start([] { return make<Main>(); });
///     host.pass(1000);
///     host.tap({320, 700});
///     host.savePng("home.png");
///
/// It has a runtime from the beginning, so a test can also build a scene without any program.
#pragma once

#include "platform/display/Engine.h"
#include "platform/hosts/headless/HeadlessServices.h"
#include "platform/hosts/native/NativeFonts.h"

namespace vuzido {

struct HeadlessOptions {
    DeviceFacts device; ///< One that is not `installed` has a page bridge.
    Form parameters;
    bool nativeSharing = false;
    std::uint64_t seed = 1;
};

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    static DeviceFacts desktop(int width = 768, int height = 1024);
    static DeviceFacts webPage();
    static DeviceFacts iPhone();
    static DeviceFacts iPad();
    static DeviceFacts android();

    /// Ends whatever runs, and starts a program on a new runtime. The store and the records stay.
    void start(const ProgramFactory& program = [] { return nullptr; });
    Engine& engine() { return *_engine; }

    void step(int steps = 1);
    /// Steps through this much game time.
    void pass(double milliseconds);

    /// Input at points of the stage. Each call steps the clock until the input has been delivered.
    void hover(Point point) { pointer(TouchPhase::Hover, point); }
    void press(Point point) { pointer(TouchPhase::Began, point); }
    void moveTo(Point point) { pointer(TouchPhase::Moved, point); }
    void lift(Point point) { pointer(TouchPhase::Ended, point); }
    void tap(Point point);
    void drag(Point from, Point to, int steps = 10);
    void wheel(Point point, double lines);
    void key(const KeyStroke& stroke);
    void type(std::string_view text);
    /// For input that is given to the engine itself.
    Point toSurface(Point point);

    /// Really renders the stage, at `density` pixels a unit. Throws where there is no OpenGL ES 3.
    Bitmap render(double density = 1);
    void savePng(const std::string& path, double density = 1);

    RecordingAudio& audio() override { return _audio; }
    ScriptedDevice& device() override { return _device; }
    ScriptedHttp& http() override { return _http; }
    RecordingChannel& messages() override { return _messages; }
    LazyDecoder& pictures() override { return _pictures; }
    MemoryStorage& storage() override { return _storage; }
    RecordingWindow& window() override { return _window; }
    RecordingPage* page() override { return _options.device.installed ? nullptr : &_page; }
    RecordingSharing* sharing() override { return _options.nativeSharing ? &_sharing : nullptr; }
    /// The machine's, as on the desktop, so that tests and shots see what a player sees.
    SystemFonts* systemFonts() override { return &nativeFonts(); }
    const Form& parameters() const override { return _options.parameters; }
    void setParameter(std::string_view name, std::string value) { _options.parameters.set(name, std::move(value)); }

private:
    void pointer(TouchPhase phase, Point point);

    HeadlessOptions _options;
    RecordingAudio _audio;
    ScriptedDevice _device;
    ScriptedHttp _http;
    RecordingChannel _messages;
    LazyDecoder _pictures;
    MemoryStorage _storage;
    RecordingWindow _window;
    RecordingPage _page;
    RecordingSharing _sharing;
    std::optional<Engine> _engine;
};

} // namespace vuzido
