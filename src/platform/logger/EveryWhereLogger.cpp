/*
 * Fans one message out to the outputs whose switches are on, in table order, with the host's debug
 * trace last. Callers enter through the inherited take(), which tests the master switch and then
 * calls write(). The outputs' own take() functions test their own `enabled` once more.
 */
#include "platform/logger/EveryWhereLogger.h"

#include "platform/logger/Log.h"
#include "platform/logger/LogText.h"
#include "platform/logger/outputs/DesktopConsoleLogger.h"
#include "platform/logger/outputs/InspectorLogger.h"
#include "platform/logger/outputs/PageOutputs.h"
#include "platform/logger/outputs/SceneLogger.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

constexpr ByLevel<const char*> LABELS{{"log", "debug", "info", "warn", "error", "fatal"}};

void trace(LogLevel level, const Json& message, LogSource source) {
    host().device().trace(fmt::format("[{}] {}", LABELS[level], prefixedText(message, source)));
}

// `on` refers to the static switch itself, so the constant table sees each change at once and
// reset() can write through it.
struct Route {
    bool& on;
    bool onAtStart;
    void (&take)(LogLevel, const Json&, LogSource);
};

constexpr Route ROUTES[] = {
    {EveryWhereLogger::firebugEnabled, true, Firebug::take},
    {EveryWhereLogger::inspectorEnabled, true, InspectorLogger::take},
    {EveryWhereLogger::desktopConsoleEnabled, true, DesktopConsoleLogger::take},
    {EveryWhereLogger::alertEnabled, false, JSAlert::take},
    {EveryWhereLogger::popEnabled, false, PopLogger::take},
    {EveryWhereLogger::sceneEnabled, false, SceneLogger::take},
    {EveryWhereLogger::traceEnabled, true, trace},
};

} // namespace

void EveryWhereLogger::write(LogLevel level, const Json& message, LogSource source) {
    // Without a Runtime the message is dropped, not kept for later.
    if (!Runtime::exists()) {
        return;
    }
    for (const Route& route : ROUTES) {
        if (route.on) {
            route.take(level, message, source);
        }
    }
}

void EveryWhereLogger::writeText(LogLevel level, std::string_view message, LogSource source) {
    // Through take() and not write(), so that the master switch still counts.
    take(level, Json(std::string(message)), source);
}

void EveryWhereLogger::reset() {
    enabled = true;
    // Restores the routes only; each output's own `enabled` stays as it was set.
    for (const Route& route : ROUTES) {
        route.on = route.onAtStart;
    }
}

void addLogger(Sprite& parent, double x, double y, bool opened) {
    EveryWhereLogger::sceneEnabled = true;
    SceneLogger::show(parent, x, y, opened);
}

} // namespace vuzido
