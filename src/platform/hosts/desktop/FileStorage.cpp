#include "platform/hosts/desktop/FileStorage.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Url.h"

#include <filesystem>
#include <fmt/core.h>

namespace vuzido {

namespace fs = std::filesystem;

std::optional<std::string> FileStorage::load(std::string_view name) {
    auto content = readFile(pathOf(name));
    if (!content) {
        // A file that is there and cannot be read may still hold someone's progress.
        setAside(name);
    }
    return content;
}

bool FileStorage::save(std::string_view name, std::string_view content) {
    try {
        if (fs::create_directories(_folder)) {
            fs::permissions(_folder, fs::perms::owner_all);
        }
        // The store holds the session id. The new file takes the old one's mode, so a file that another program
        // left readable is made private first.
        std::error_code absent;
        fs::permissions(pathOf(name), fs::perms::owner_read | fs::perms::owner_write, absent);
        replaceFile(pathOf(name), content);
        return true;
    } catch (const std::system_error& failure) {
        fmt::print(stderr, "Could not save: {}\n", failure.what());
        return false;
    }
}

void FileStorage::setAside(std::string_view name) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        if (const auto aside = fmt::format("{}.unreadable-{}", pathOf(name), number); !fs::exists(aside, ignored)) {
            fs::rename(pathOf(name), aside, ignored);
            return;
        }
    }
}

std::string FileStorage::pathOf(std::string_view name) const {
    return fmt::format("{}/{}.json", _folder, Url::encode(name));
}

} // namespace vuzido
