/*
 * Reads and writes whole files and lists folders. writeFile() compares through readFile() first
 * and otherwise goes through a draft that is renamed into place. Listings are sorted because the
 * file system gives its entries in no fixed order.
 */
#include "bake/support/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vuzido::bake {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes)
        return;
    // A bare file name has an empty parent, so the path is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread's id keeps simultaneous writers off each other's drafts. The draft lies beside
    // its target because a rename cannot cross file systems.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows up in the check below, before the old file is
    // replaced.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    fs::rename(draft, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_directory())
                folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool isSharedPiece(const fs::path& file, const fs::path& base) {
    // Compares the paths as text, without touching the disk.
    const fs::path below = file.lexically_relative(base);
    return std::any_of(below.begin(), below.end(), [](const fs::path& step) { return step.string().starts_with('_'); });
}

} // namespace vuzido::bake
