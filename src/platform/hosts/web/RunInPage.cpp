/*
 * Joins the process's single host and engine to the page's scripts through embind. runInPage only
 * starts the engine; afterwards the scripts fetch it with `engine()` and call its runFrame for
 * each frame. Both objects are function-local statics, made by whichever call needs them first.
 */
#include "platform/hosts/web/RunInPage.h"

#include "platform/hosts/web/WebHost.h"

#include <emscripten/bind.h>

namespace vuzido {

namespace {

WebHost& webHost() {
    static WebHost host;
    return host;
}

Engine& engine() {
    // Calling webHost() here finishes the host first, so at exit the engine is destroyed before
    // the host it was built on.
    static Engine engine(webHost());
    return engine;
}

void runFrame(Engine& engine, double seconds) {
    // Polled before advance, so completions and messages that are due take effect in this same
    // frame.
    webHost().poll();
    // Time advances even while the surface is unusable; only the drawing is skipped.
    if (engine.advance(seconds) && webHost().window().bindGraphics()) {
        engine.render();
    }
}

} // namespace

void runInPage(const ProgramFactory& program) {
    engine().start(program);
}

/// What the scripts see: `module.engine()`, with the records as plain objects.
EMSCRIPTEN_BINDINGS(engine) {
    using namespace emscripten;
    value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
    value_object<KeyStroke>("KeyStroke")
        .field("keyCode", &KeyStroke::keyCode)
        .field("shift", &KeyStroke::shift)
        .field("control", &KeyStroke::control);
    value_object<TextState>("TextState")
        .field("text", &TextState::text)
        .field("anchor", &TextState::anchor)
        .field("caret", &TextState::caret);
    enum_<TouchPhase>("TouchPhase")
        .value("Hover", TouchPhase::Hover)
        .value("Began", TouchPhase::Began)
        .value("Moved", TouchPhase::Moved)
        .value("Ended", TouchPhase::Ended);
    class_<Engine>("Engine")
        .function("runFrame", &runFrame)
        .function("resize", &Engine::resize)
        .function("dropGraphics", &Engine::dropGraphics)
        .function("setActive", &Engine::setActive)
        .function("pointer", &Engine::pointer)
        .function("cancelPointer", &Engine::cancelPointer)
        .function("wheel", &Engine::wheel)
        .function("key", &Engine::key)
        .function("replaceText", &Engine::replaceText)
        .function("deliverInput", &Engine::deliverInput)
        .function("takesTextAt", &Engine::takesTextAt);
    // Returns a pointer to the static engine, so scripts work on that one object and not on a
    // copy.
    emscripten::function(
        "engine", +[] { return &engine(); }, allow_raw_pointers());
}

} // namespace vuzido
