/// A new, empty folder that is removed with all that it holds when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace vuzido {

class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + '/' + name; }

    /// Makes a file, and the folders above it, and gives its path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::string _path;
};

} // namespace vuzido
