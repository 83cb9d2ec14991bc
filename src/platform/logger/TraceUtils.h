/// Writes a parsed server answer into the log, key by key. Session ids and passwords are masked.
#pragma once

#include "platform/runtime/Json.h"

namespace vuzido {

class TextField;

class TraceUtils final {
public:
    TraceUtils() = delete;

    /// One "key - > value" line a member, and then the members of each record inside; with a field, the lines are
    /// appended to it instead of logged. Returns the outer lines, run together.
    static std::string traceObject(const Json& object, TextField* field = nullptr, const std::string& indent = "");
    static void traceArray(const Json& list);
};

} // namespace vuzido
