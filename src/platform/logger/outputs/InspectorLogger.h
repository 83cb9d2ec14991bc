/// Sends each message, with its structure spelt out, to an outside inspector console. It waits for no answer.
#pragma once

#include "platform/logger/LogOutput.h"

#include <string>

namespace vuzido {

class InspectorLogger final : public LogOutput<InspectorLogger> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);

    /// The mailbox that the console listens on.
    static inline std::string channel = "_vuzidoInspector";
};

} // namespace vuzido
