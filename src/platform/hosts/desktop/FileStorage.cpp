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
