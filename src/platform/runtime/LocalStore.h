/// A named key-value store that survives a restart. Changes reach the device at flush().
#pragma once

#include "platform/runtime/Json.h"

namespace vuzido {

class LocalStore final {
public:
    /// Content that cannot be read is set aside, and the store starts empty.
    explicit LocalStore(std::string name);

    /// Null when there is no such entry.
    Json read(std::string_view key) const { return _entries[key]; }
    void write(std::string_view key, const Json& value) { _entries.set(key, value); }
    void clear() { _entries = Json::object(); }

    /// False when the device refused; the entries then live on in memory.
    bool flush();

private:
    std::string _name;
    Json _entries = Json::object();
};

} // namespace vuzido
