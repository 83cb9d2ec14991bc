/// The logging functions.
///
///     log("Music play : {}", id);
///     warn(*this, "unknown code {}", code);   // prefixed with the object's class
///
/// Nothing is formatted while logging is off.
#pragma once

#include "platform/logger/EveryWhereLogger.h"

#include <fmt/core.h>
#include <type_traits>

namespace vuzido {

class Sprite;

template <LogLevel level>
struct LogFunction {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (EveryWhereLogger::enabled) {
            EveryWhereLogger::writeText(level, fmt::format(format, std::forward<Args>(args)...));
        }
    }

    template <class Source, class... Args>
    requires std::is_class_v<Source>
    void operator()(const Source& source, fmt::format_string<Args...> format, Args&&... args) const {
        if (EveryWhereLogger::enabled) {
            EveryWhereLogger::writeText(level, fmt::format(format, std::forward<Args>(args)...), &typeid(source));
        }
    }
};

inline constexpr LogFunction<LogLevel::Log> log;
inline constexpr LogFunction<LogLevel::Info> info;
inline constexpr LogFunction<LogLevel::Warn> warn;
inline constexpr LogFunction<LogLevel::Error> error;

inline void enableLogger(bool enabled = true) {
    EveryWhereLogger::enabled = enabled;
}

/// Shows the on-screen panel in `parent`, and sends messages to it from now on.
void addLogger(Sprite& parent, double x = 0, double y = 0, bool opened = true);

} // namespace vuzido
