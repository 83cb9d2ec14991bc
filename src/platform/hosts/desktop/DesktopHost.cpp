/*
 * Owns the desktop services and drives the program's main loop. Each turn passes on the waiting
 * input, polls the services, advances the engine by the real time since the last turn, and then
 * draws, sleeps or waits. The loop ends when the input reports a quit.
 */
#include "platform/hosts/desktop/DesktopHost.h"

#include "platform/hosts/desktop/DesktopInput.h"
#include "platform/hosts/native/BitmapCodec.h"
#include "platform/hosts/native/LocalFiles.h"

#include <chrono>
#include <thread>

namespace vuzido {

namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

/// With nothing to draw, the loop sleeps until shortly before the next step is due.
constexpr auto FRAME_REST = 14ms;
constexpr auto SHORTEST_REST = 1ms;
constexpr int MINIMISED_REST_MS = 100;

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options)
    : _device(options.device, options.needsNetwork),
      _window(options.title, {options.device.screenWidth, options.device.screenHeight}), _mixer(options.filesFolder),
      _http(options.filesFolder), _storage(options.dataFolder) {
    // An icon that cannot be decoded is skipped, and the window opens without it.
    if (auto icon = decodeBitmap(readLocalFile(options.filesFolder, {options.icon}).body)) {
        _window.setIcon(std::move(*icon));
    }
}

void DesktopHost::run(const ProgramFactory& program, Form parameters) {
    _parameters = std::move(parameters);
    Engine engine(*this);
    // Built before the program starts, because its constructor gives the engine the surface size.
    DesktopInput input(_window, engine);
    engine.start(program);

    auto lastTurn = RealTime::now();
    auto lastFrame = lastTurn;
    while (input.pump()) {
        pollServices();
        const auto now = RealTime::now();
        const bool changed = engine.advance(std::chrono::duration<double>(now - lastTurn).count());
        lastTurn = now;

        if (input.minimised()) {
            // With a null event SDL only waits and leaves the event in the queue, so the next pump
            // still sees it and a restored window wakes at once.
            SDL_WaitEventTimeout(nullptr, MINIMISED_REST_MS);
        } else if (changed) {
            lastFrame = now;
            if (engine.render()) {
                _window.present();
            }
        } else {
            // With the last frame at 0 ms, a turn at 5 ms sleeps until 14 ms, and one at 20 ms
            // until 21 ms, so an idle loop never spins.
            std::this_thread::sleep_until(std::max(lastFrame + FRAME_REST, now + SHORTEST_REST));
        }
    }
    _window.hide();
}

void DesktopHost::pollServices() {
    _window.pollOpeners();
    _http.poll();
    _pictures.poll();
    _messages.poll();
    _mixer.poll();
}

} // namespace vuzido
