#include "server/backend/StaticFiles.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "server/support/Text.h"

#include <fmt/core.h>
#include <zlib.h>

#include <filesystem>

namespace vuzido::server {
namespace {

namespace fs = std::filesystem;

struct Format {
    const char* contentType;
    bool compresses = true;
};

const std::map<std::string, Format> FORMATS = {
    {".html", {"text/html; charset=utf-8"}},
    {".css", {"text/css; charset=utf-8"}},
    {".js", {"text/javascript; charset=utf-8"}},
    {".txt", {"text/plain; charset=utf-8"}},
    {".json", {"application/json"}},
    {".xml", {"application/xml"}},
    {".pex", {"application/xml"}},
    {".wasm", {"application/wasm"}},
    {".svg", {"image/svg+xml"}},
    {".ttf", {"font/ttf"}},
    {".wav", {"audio/wav"}},
    {".png", {"image/png", false}},
    {".jpg", {"image/jpeg", false}},
    {".webp", {"image/webp", false}},
    {".mp3", {"audio/mpeg", false}},
    {".ogg", {"audio/ogg", false}},
};

/// Only the kinds of file that the pages load are served: the folders also hold what builds them.
std::optional<Format> formatOf(const fs::path& path) {
    const auto found = FORMATS.find(path.extension());
    if (found == FORMATS.end()) {
        return std::nullopt;
    }
    return found->second;
}

/// No step of the path climbs out of the site, starts again at the root, or names a hidden file.
bool staysInside(const std::string& path) {
    return path.starts_with('/') && isCleanUtf8(path) && !contains(path, "/.") && !contains(path, "//");
}

std::string gzip(std::string bytes) {
    constexpr int GZIP_WINDOW = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // With this much room, one call is certain to finish.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string contentOf(const std::string& file) {
    if (auto content = readFile(file)) {
        return std::move(*content);
    }
    throw std::runtime_error("cannot read " + file);
}

} // namespace

Response StaticFiles::serve(const Request& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        Response refusal = Response::text(Status::MethodNotAllowed, "Files can only be read");
        refusal.headers["Allow"] = "GET, HEAD";
        return refusal;
    }
    const std::string path = request.path() == "/" ? "/index.html" : request.path();
    if (!staysInside(path)) {
        return Response::text(Status::BadRequest, "Bad path");
    }
    const auto format = formatOf(path);
    const auto file = format ? locate(path) : std::nullopt;
    if (!file) {
        return Response::text(Status::NotFound, "No such file");
    }

    const std::string tag = fmt::format(
        "W/\"{:x}-{:x}\"", static_cast<std::uint64_t>(fs::last_write_time(*file).time_since_epoch().count()),
        fs::file_size(*file));
    // Typed even when it is not sent again, since the headers that go with the type replace those the browser holds.
    Response response{.contentType = format->contentType,
                      .headers = {{"ETag", tag}, {"Cache-Control", "no-cache"}, {"Vary", "Accept-Encoding"}}};
    if (request.ifNoneMatch == tag) {
        response.status = Status::NotModified;
        return response;
    }

    const bool compress = format->compresses && contains(request.acceptEncoding, "gzip");
    if (compress) {
        response.headers["Content-Encoding"] = "gzip";
    }
    response.file = bytesOf(*file, tag, compress);
    return response;
}

std::optional<std::string> StaticFiles::locate(const std::string& path) const {
    std::error_code ignored;
    if (path == "/xml/levels.xml" && fs::is_regular_file(_options.levelsFile, ignored)) {
        return _options.levelsFile;
    }
    for (const std::string& folder : _options.siteFolders) {
        if (fs::is_regular_file(folder + path, ignored)) {
            return folder + path;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> StaticFiles::bytesOf(const std::string& file, const std::string& tag,
                                                        bool compress) {
    Copy& copy = [&]() -> Copy& {
        const std::lock_guard lock(_mutex);
        return _copies[{file, compress}];
    }();
    // Another file is served meanwhile.
    const std::lock_guard reading(copy.reading);
    if (copy.tag == tag) {
        if (auto bytes = copy.shared.lock()) {
            return bytes;
        }
    }
    auto bytes = std::make_shared<const std::string>(compress ? gzip(contentOf(file)) : contentOf(file));
    copy.tag = tag;
    // A compressed copy costs work to make again, so it stays; a plain one goes with the last response that sends it.
    copy.kept = compress ? bytes : nullptr;
    copy.shared = bytes;
    return bytes;
}

} // namespace vuzido::server
