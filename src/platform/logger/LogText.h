/// The wording that the logger's outputs share.
#pragma once

#include "platform/logger/LogOutput.h"
#include "platform/runtime/Json.h"

#include <array>

namespace vuzido {

/// A table with one entry a level, in the order of LogLevel.
template <class T>
struct ByLevel {
    std::array<T, 6> entries;

    constexpr const T& operator[](LogLevel level) const { return entries[static_cast<std::size_t>(level)]; }
};

/// The namespaces joined by dots, two colons, and the class: "vuzido.admin::Editor".
std::string qualifiedClassName(const std::type_info& type);

/// A text as it is; any other value as it is written in JSON, so "null" for none.
std::string messageText(const Json& message);
/// The same, behind the source's class name in brackets.
std::string prefixedText(const Json& message, LogSource source);

} // namespace vuzido
