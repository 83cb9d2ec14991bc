/*
 * Finds the user's data folder, reads whole files and replaces them by way of a draft.
 * replaceFile() writes the draft, syncs it, renames it over the target and then syncs the folder.
 * That order is what makes the replacement survive a crash.
 */
#include "platform/runtime/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace vuzido {
namespace {

bool writeAndSync(int descriptor, std::string_view content) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(fdopen(descriptor, "wb"), fclose);
    // fflush() hands the buffered bytes to the system and fsync() sends them to the disk. Both
    // must succeed before the rename, or the name could point to incomplete content.
    return file && fwrite(content.data(), 1, content.size(), file.get()) == content.size() && fflush(file.get()) == 0 &&
           fsync(descriptor) == 0;
}

/// A rename is only as durable as the folder that records it.
void syncFolderOf(const std::string& path) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(std::filesystem::absolute(path).parent_path().c_str()),
                                                     closedir);
    if (folder) {
        fsync(dirfd(folder.get()));
    }
}

} // namespace

std::string userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; with HOME=/home/me the result is then
    // /home/me/.local/share/vuzido-gallant.
    return (data && *data ? data : std::string(home ? home : ".") + "/.local/share") + "/vuzido-gallant";
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    std::ifstream file(path, std::ios::binary);
    if (failure || !file) {
        return std::nullopt;
    }
    // To its end, whatever the size was a moment ago: the file may have been replaced since.
    std::string content;
    content.reserve(size);
    // The last, short block makes read() fail, but gcount() still reports its bytes: 70000 bytes
    // arrive as 65536 and 4464.
    for (char block[1 << 16]; file.read(block, sizeof block) || file.gcount() > 0;) {
        content.append(block, file.gcount());
    }
    return file.bad() ? std::nullopt : std::optional(std::move(content));
}

void replaceFile(const std::string& path, std::string_view content) {
    // The draft lies beside the target because rename() cannot cross file systems.
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
    }
    // mkstemp() creates the draft for its owner alone, so an existing file's mode has to be
    // carried over.
    if (struct stat old; stat(path.c_str(), &old) == 0) {
        fchmod(descriptor, old.st_mode);
    }
    if (!writeAndSync(descriptor, content) || rename(draft.c_str(), path.c_str()) != 0) {
        // Kept before unlink(), which may overwrite errno.
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path);
    }
    syncFolderOf(path);
}

} // namespace vuzido
