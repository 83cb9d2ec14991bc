/*
 * Runs the engine without a screen, step by step as the caller asks. Input calls hand their event
 * to the engine and then run a step. Pointer positions are given in stage units and mapped to the
 * surface on the way. render() draws the current stage into a bitmap through OpenGL.
 */
#include "platform/hosts/headless/HeadlessHost.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"
#include "platform/hosts/native/BitmapCodec.h"

#include <cmath>
#include <stdexcept>

namespace vuzido {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _options(std::move(options)), _device(_options.device, _options.seed), _http(VUZIDO_ASSETS_DIR) {
    start();
}

HeadlessHost::~HeadlessHost() {
    // The engine was built on this host, so it goes first, while the other members still live.
    _engine.reset();
}

DeviceFacts HeadlessHost::desktop(int width, int height) {
    return {.manufacturer = "Linux", .system = "Linux", .screenWidth = width, .screenHeight = height};
}

DeviceFacts HeadlessHost::webPage() {
    // Fields not named here keep the defaults of DeviceFacts, the screen size among them.
    return {.installed = false, .manufacturer = "Browser", .system = "Browser"};
}

DeviceFacts HeadlessHost::iPhone() {
    return {.manufacturer = "iOS", .system = "iPhone OS", .screenWidth = 640, .screenHeight = 1136};
}

DeviceFacts HeadlessHost::iPad() {
    return {.manufacturer = "iOS", .system = "iPad OS", .screenWidth = 1536, .screenHeight = 2048};
}

DeviceFacts HeadlessHost::android() {
    return {.manufacturer = "Android",
            .system = "Android",
            .brand = "Acme",
            .model = "One",
            .screenWidth = 720,
            .screenHeight = 1280};
}

void HeadlessHost::start(const ProgramFactory& program) {
    // The old engine ends before the volume goes back to 1, so nothing it does on the way out can
    // change the volume of the new run.
    _engine.reset();
    _audio.setMixerVolume(1);
    _engine.emplace(*this).start(program);
}

void HeadlessHost::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        _engine->runtime().step();
    }
}

void HeadlessHost::pass(double milliseconds) {
    // Rounds up, so that at least the asked time goes by: if a second had 60 steps, 110 ms would
    // be 6.6 and become 7.
    step(static_cast<int>(std::ceil(milliseconds * Clock::STEPS_PER_SECOND / 1000)));
}

void HeadlessHost::tap(Point point) {
    press(point);
    lift(point);
}

void HeadlessHost::drag(Point from, Point to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to 100 the moves go to 25, 50, 75 and 100, so the lift adds no
        // distance.
        moveTo(from + (to - from) * (static_cast<double>(i) / steps));
    }
    lift(to);
}

void HeadlessHost::wheel(Point point, double lines) {
    _engine->wheel(toSurface(point), lines);
    step();
}

void HeadlessHost::key(const KeyStroke& stroke) {
    _engine->key(true, stroke);
    _engine->key(false, stroke);
    step();
}

void HeadlessHost::type(std::string_view text) {
    _engine->typeText(text);
    step();
}

Bitmap HeadlessHost::render(double density) {
    _window.renders = true;
    if (!_window.bindGraphics()) {
        throw std::runtime_error("no OpenGL ES 3 context can be made here: is Mesa installed?");
    }
    Stage& stage = Stage::getInstance();
    const auto paint = [&]() -> const DrawList& {
        return Painter::getInstance().paint(stage, static_cast<int>(std::lround(stage.stageWidth() * density)),
                                            static_cast<int>(std::lround(stage.stageHeight() * density)));
    };
    paint(); // Texts take their exact size once they have been drawn at it twice.
    return Renderer::getInstance().renderToBitmap(paint());
}

void HeadlessHost::savePng(const std::string& path, double density) {
    if (!writePng(render(density), path)) {
        throw std::runtime_error("cannot write " + path);
    }
}

void HeadlessHost::pointer(TouchPhase phase, Point point) {
    _engine->pointer(0, phase, toSurface(point));
    step();
}

Point HeadlessHost::toSurface(Point point) {
    const Rect viewport = _engine->viewport();
    // The width alone gives the scale for both axes. With a stage 640 wide and a viewport 1280
    // wide that starts at x = 10, stage x = 100 becomes 10 + 100 * 2 = 210.
    return viewport.topLeft() + point * (viewport.width / Stage::getInstance().stageWidth());
}

} // namespace vuzido
