/// The local store as files that only the user can read. A crash during a save leaves the old content or the new.
#pragma once

#include "platform/runtime/host/Storage.h"

namespace vuzido {

class FileStorage final : public Storage {
public:
    /// The folder is made at the first save.
    explicit FileStorage(std::string folder) : _folder(std::move(folder)) {}

    std::optional<std::string> load(std::string_view name) override;
    bool save(std::string_view name, std::string_view content) override;
    void setAside(std::string_view name) override;

private:
    std::string pathOf(std::string_view name) const;

    std::string _folder;
};

} // namespace vuzido
