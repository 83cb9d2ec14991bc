/// Sends messages to an outside log console that gives each program a tab.
///
/// From its first message on it asks the console for an id once a second, and keeps its records until it has one.
/// The console may call any operation below by name; it is expected to call setID().
#pragma once

#include "platform/logger/LogOutput.h"

#include <string>

namespace vuzido {

class DesktopConsoleLogger final : public LogOutput<DesktopConsoleLogger> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);

    static void setID(const std::string& id);
    /// Names the program's tab.
    static void setName(const std::string& name);
    static void focus();
    static void clear();
    /// Stops listening to the console.
    static void close();
    static void pingRequest();

    static bool isRequesting();
    static bool isIdentified();

    /// What the names of the console's mailboxes begin with.
    static inline std::string channel = "_vuzidoConsole";
};

} // namespace vuzido
