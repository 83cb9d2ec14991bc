#include "platform/logger/EveryWhereLogger.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <array>
#include <fmt/core.h>

namespace vuzido {

void EveryWhereLogger::write(LogLevel level, std::string_view message, const std::type_info*) {
    constexpr std::array LABELS{"log", "debug", "info", "warn", "error", "fatal"};
    if (enabled && Runtime::exists()) {
        host().device().trace(fmt::format("[{}] {}", LABELS[static_cast<std::size_t>(level)], message));
    }
}

} // namespace vuzido
