/// Serves the pages, the web programs and the baked assets. A file is compressed once for each change of it, and a
/// browser that already holds it is told so, so a rebuild shows at the next reload and nothing else is sent twice.
#pragma once

#include "server/backend/Options.h"
#include "server/support/Http.h"

#include <mutex>
#include <optional>

namespace vuzido::server {

class StaticFiles final {
public:
    explicit StaticFiles(const Options& options) : _options(options) {}

    /// May be called from several threads at once.
    Response serve(const Request& request);

private:
    struct Compressed {
        std::string tag;
        std::string bytes;
    };

    std::optional<std::string> locate(const std::string& path) const;
    std::string compressed(const std::string& file, const std::string& tag);

    const Options& _options;
    std::mutex _mutex;
    std::map<std::string, Compressed> _cache;
};

} // namespace vuzido::server
