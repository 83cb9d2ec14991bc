#pragma once

/// The game's one local store. Every write is on the device when it returns; nothing here ever fails.
/// Before `init`, reads give null and writes do nothing.

#include "platform/runtime/Json.h"

#include <string>
#include <string_view>

namespace vuzido::Cookie {

/// Opens the store, and empties it when it was written under another version. Stores of one name but different
/// paths are different stores.
void init(const std::string& name, const std::string& version = "1.0", const std::string& path = {});

Json read(std::string_view property);
void write(std::string_view property, const Json& value);
bool hasProperty(std::string_view name);
/// Removes every entry, the version too.
void clean();

} // namespace vuzido::Cookie
