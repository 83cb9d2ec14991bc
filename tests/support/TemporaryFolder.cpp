/*
 * Makes a folder with a unique name under the system's temporary directory and writes files below
 * it.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vuzido {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "vuzido-XXXXXX") {
    // mkdtemp puts the real name in place of the six X in _path itself.
    if (!mkdtemp(_path.data())) {
        throw std::system_error(errno, std::generic_category(), _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A failed removal must not throw from a destructor.
    fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace vuzido
