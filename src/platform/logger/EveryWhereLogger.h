/// Hands each message to every output that is switched on. Most code uses the functions of Log.h instead.
#pragma once

#include <string_view>
#include <typeinfo>

namespace vuzido {

enum class LogLevel { Log, Debug, Info, Warn, Error, Fatal };

class EveryWhereLogger final {
public:
    EveryWhereLogger() = delete;

    /// `source` is the class of the object that speaks.
    static void write(LogLevel level, std::string_view message, const std::type_info* source = nullptr);

    static inline bool enabled = true;
};

} // namespace vuzido
