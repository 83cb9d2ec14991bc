/// Hands each message to every output that is switched on, and then to the debug output. Its own `enabled` is the
/// master switch. Most code uses the functions of Log.h instead.
#pragma once

#include "platform/logger/LogOutput.h"

#include <string_view>

namespace vuzido {

class EveryWhereLogger final : public LogOutput<EveryWhereLogger> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);
    static void writeText(LogLevel level, std::string_view message, LogSource source = nullptr);

    /// Puts every switch back as it is at the start.
    static void reset();

    static inline bool traceEnabled = true;
    static inline bool firebugEnabled = true;
    static inline bool inspectorEnabled = true;
    static inline bool desktopConsoleEnabled = true;
    static inline bool alertEnabled = false;
    static inline bool popEnabled = false;
    static inline bool sceneEnabled = false;
};

} // namespace vuzido
