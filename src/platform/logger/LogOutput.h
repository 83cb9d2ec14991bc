/// What the logger and its outputs have in common: a switch, and one operation a level.
#pragma once

#include <typeinfo>

namespace vuzido {

class Json;

enum class LogLevel { Log, Debug, Info, Warn, Error, Fatal };

/// The class of the object that speaks, `&typeid(object)`, or null.
using LogSource = const std::type_info*;

/// `Output` has a static `write(LogLevel, const Json&, LogSource)`. A message is any value; mostly it is a text.
template <class Output>
class LogOutput {
public:
    LogOutput() = delete;

    static void log(const Json& message, LogSource source = nullptr) { take(LogLevel::Log, message, source); }
    static void debug(const Json& message, LogSource source = nullptr) { take(LogLevel::Debug, message, source); }
    static void info(const Json& message, LogSource source = nullptr) { take(LogLevel::Info, message, source); }
    static void warn(const Json& message, LogSource source = nullptr) { take(LogLevel::Warn, message, source); }
    static void error(const Json& message, LogSource source = nullptr) { take(LogLevel::Error, message, source); }
    static void fatal(const Json& message, LogSource source = nullptr) { take(LogLevel::Fatal, message, source); }

    static void take(LogLevel level, const Json& message, LogSource source) {
        if (enabled) {
            Output::write(level, message, source);
        }
    }

    static inline bool enabled = true;
};

} // namespace vuzido
