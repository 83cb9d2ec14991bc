/*
 * Maps a relative address to a file under a root folder and answers as a server would, with a
 * status or a failure. The address is decoded before it is checked, so an escaped ".." is seen as
 * well.
 */
#include "platform/hosts/native/LocalFiles.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <filesystem>

#include <fmt/format.h>

namespace vuzido {

namespace fs = std::filesystem;

bool isRelativeAddress(std::string_view address) {
    // Only a colon before the first slash, query or fragment marks a scheme: "a/b:c" is relative,
    // "data:x" is not.
    return !address.starts_with("//") && !contains(address.substr(0, address.find_first_of("/?#")), ":");
}

HttpResponse readLocalFile(const std::string& root, const HttpRequest& request) {
    const std::string name = Url::decode(Url::withoutQuery(request.url));
    const fs::path relative = fs::path(name).lexically_normal();
    // After normalising, a way out can only stand at the front: "a/../../b" has become "../b".
    const bool leavesRoot = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    if (!isRelativeAddress(request.url) || leavesRoot || name.find('\0') != std::string::npos) {
        return HttpResponse::failure("not a file of the game", true);
    }
    if (request.form) {
        return {.status = 405};
    }

    const fs::path path = root / relative;
    std::error_code missing;
    // Measured first, so that an oversized file is never read into memory.
    if (const auto size = fs::file_size(path, missing); !missing && size > request.maxBytes) {
        return HttpResponse::failure("the answer is too long");
    }
    auto content = readFile(path);
    return content ? HttpResponse{200, std::move(*content)} : HttpResponse{404};
}

HttpResponse readGameFile(const std::string& root, const HttpRequest& request) {
    HttpResponse response = readLocalFile(root, request);
    if (response.status == 404) {
        fmt::print(stderr, "Not among the game's files: {}\n", Url::withoutQuery(request.url));
    }
    return response;
}

} // namespace vuzido
