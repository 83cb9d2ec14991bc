/// Whole files, read and replaced. For the native hosts and the server: game code has no files but its store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuzido {

/// Where this user's data of ours belongs, by the XDG rules. It may not exist yet.
std::string userDataFolder();

/// Nothing when it is no file or cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Gives a file its new content in one step, and returns once that is on disk: a crash leaves the old content or the
/// new, never a mixture. A file that existed keeps its permissions; a new one is private. Throws when it cannot write.
void replaceFile(const std::string& path, std::string_view content);

} // namespace vuzido
