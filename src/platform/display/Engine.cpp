/*
 * Passes a host's calls on to the runtime, the stage, the input queue and the renderer. Input has
 * its positions converted to stage coordinates and is queued, to be delivered in a later step or
 * by deliverInput(). For a frame the host calls advance(), then render() if that returned true.
 * Both read a flag that marks the surface as needing a redraw even when no time step has passed.
 */
#include "platform/display/Engine.h"

#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/UploadQueue.h"

namespace vuzido {

namespace {

struct RunningProgram {
    Ref<Owner> main;
};

void post(InputRouter::Input input) {
    // Input that comes while the program is not running is dropped, not kept for later.
    if (Runtime::current().running()) {
        InputRouter::getInstance().post(std::move(input));
    }
}

} // namespace

Engine::Engine(Host& host) : _runtime(host) {}

void Engine::start(const ProgramFactory& program) {
    if (_surface.empty()) {
        _surface = Stage::getInstance().area();
    }
    // Called for its effect alone: the router is connected to the clock's input signal before
    // program() runs.
    InputRouter::getInstance();
    Runtime::service<RunningProgram>().main = program();
}

void Engine::resize(int width, int height) {
    _surface = {0, 0, static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
    _exposed = true;
}

Rect Engine::viewport() const {
    const Stage& stage = Stage::getInstance();
    return _surface.fitting(stage.stageWidth(), stage.stageHeight());
}

bool Engine::advance(double seconds) {
    // The runtime is advanced first, so time passes whether or not a redraw is already due.
    return _runtime.advance(seconds) > 0 || (_exposed && _runtime.running());
}

bool Engine::render() {
    Renderer& renderer = Renderer::getInstance();
    if (const auto upcoming = UploadQueue::getInstance().take()) {
        renderer.upload(upcoming);
    }
    const DrawList& list = Painter::getInstance().paint(Stage::getInstance(), static_cast<int>(_surface.width),
                                                        static_cast<int>(_surface.height));
    // Reading the flag clears it, so one resize() or dropGraphics() makes this argument false for
    // one call.
    return renderer.refresh(list, !std::exchange(_exposed, false));
}

void Engine::dropGraphics() {
    Runtime::dropService<Renderer>();
    _exposed = true;
}

void Engine::setActive(bool active) {
    if (active) {
        _runtime.activated.emit();
    } else {
        // This only queues the cancellations; their targets hear of them in a later step or flush.
        InputRouter::getInstance().cancelAll();
        _runtime.deactivated.emit();
    }
}

void Engine::pointer(int id, TouchPhase phase, Point position) {
    post(InputRouter::PointerInput{id, phase, toStage(position)});
}

void Engine::cancelPointer(int id) {
    // The empty position is not used: the router puts the pointer's last known one in its place.
    pointer(id, TouchPhase::Cancelled, {});
}

void Engine::wheel(Point position, double lines) {
    post(InputRouter::WheelInput{toStage(position), lines});
}

void Engine::key(bool down, const KeyStroke& stroke) {
    post(InputRouter::KeyInput{down, stroke});
}

void Engine::typeText(std::string_view text) {
    post(InputRouter::TypedText{std::string(text)});
}

void Engine::replaceText(const TextState& state) {
    post(state);
}

void Engine::deliverInput() {
    if (_runtime.running()) {
        InputRouter::getInstance().flush();
    }
}

bool Engine::takesTextAt(Point position) const {
    return InputRouter::takesText(Stage::getInstance().hitTest(toStage(position)));
}

Point Engine::toStage(Point position) const {
    const Rect shown = viewport();
    // With a stage 800 wide shown 400 wide from x = 100, surface x = 300 gives (300 - 100) * 2 =
    // 400.
    return (position - shown.topLeft()) * (Stage::getInstance().stageWidth() / shown.width);
}

} // namespace vuzido
