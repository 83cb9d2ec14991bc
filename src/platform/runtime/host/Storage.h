/// Named texts kept on the device. Programs use it through LocalStore.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuzido {

class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing when the name was never saved.
    virtual std::optional<std::string> load(std::string_view name) = 0;
    /// All or nothing, and on the device when it returns true.
    virtual bool save(std::string_view name, std::string_view content) = 0;
    /// Moves content that cannot be read out of the way, so that the next save does not destroy it.
    virtual void setAside(std::string_view name) = 0;
};

} // namespace vuzido
