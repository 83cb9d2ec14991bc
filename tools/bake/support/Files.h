/// Whole-file reading and writing. Every failure is a std::runtime_error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

/// Replaces the file in one step, so that no reader sees half of it, and makes its folders. A file that already holds
/// these bytes keeps its date, so that nothing is rebuilt on its account.
void writeFile(const fs::path& path, std::string_view bytes);

/// Every file below a folder, in name order. A missing folder has none.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// The folders directly inside a folder, in name order.
std::vector<fs::path> foldersIn(const fs::path& folder);

/// Whether a file is a shared piece: below `base`, its name or a folder's begins with an underscore.
bool isSharedPiece(const fs::path& file, const fs::path& base);

} // namespace vuzido::bake
