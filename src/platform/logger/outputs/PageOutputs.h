/// The logger's outputs in the hosting web page. Outside a page they do nothing.
#pragma once

#include "platform/logger/LogOutput.h"

namespace vuzido {

/// The page's console.
class Firebug final : public LogOutput<Firebug> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);
};

/// An alert box for each message.
class JSAlert final : public LogOutput<JSAlert> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);
};

/// A pop-up window with one coloured row for each message.
class PopLogger final : public LogOutput<PopLogger> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);
};

} // namespace vuzido
