/*
 * Words each message for the web page, with a method, label or colour chosen by level, and passes
 * it to the host's page bridge. Where the host has no page, the message is dropped.
 */
#include "platform/logger/outputs/PageOutputs.h"

#include "platform/logger/LogText.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

void Firebug::write(LogLevel level, const Json& message, LogSource source) {
    // Browser consoles have no fatal method, so the last entry is error again.
    constexpr ByLevel<const char*> METHODS{{"log", "debug", "info", "warn", "error", "error"}};
    if (PageBridge* page = host().page()) {
        page->console(METHODS[level], prefixedText(message, source));
    }
}

void JSAlert::write(LogLevel level, const Json& message, LogSource source) {
    constexpr ByLevel<const char*> LABELS{{"LOG", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"}};
    if (PageBridge* page = host().page()) {
        // A warning from a class reads "WARN : [vuzido::Main] text".
        page->alert(std::string(LABELS[level]) + " : " + prefixedText(message, source));
    }
}

void PopLogger::write(LogLevel level, const Json& message, LogSource source) {
    constexpr ByLevel<const char*> COLORS{{"#C0C0C0", "#C0C0C0", "#80FFFF", "#FFEC00", "#FF8000", "#FF0000"}};
    if (PageBridge* page = host().page()) {
        page->writeToPopUp(prefixedText(message, source), COLORS[level]);
    }
}

} // namespace vuzido
