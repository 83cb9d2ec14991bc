/// Serves the pages, the web programs and the baked assets. A file is compressed once for each change of it, and a
/// browser that already holds it is told so, so a rebuild shows at the next reload and nothing else is sent twice.
/// However many clients fetch a file at once, its bytes are in memory once.
#pragma once

#include "server/backend/Options.h"
#include "server/support/Http.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vuzido::server {

class StaticFiles final {
public:
    explicit StaticFiles(const Options& options) : _options(options) {}

    /// May be called from several threads at once.
    Response serve(const Request& request);

private:
    /// A file, and whether it is compressed.
    using Key = std::pair<std::string, bool>;
    struct Copy {
        /// Held while the file is read, so that those who ask for it meanwhile wait for this copy rather than make
        /// one each.
        std::mutex reading;
        std::string tag;
        /// Holds the bytes even while no response sends them.
        std::shared_ptr<const std::string> kept;
        std::weak_ptr<const std::string> shared;
    };

    std::optional<std::string> locate(const std::string& path) const;
    std::shared_ptr<const std::string> bytesOf(const std::string& file, const std::string& tag, bool compress);

    const Options& _options;
    /// Over `_copies` itself; each copy has a lock of its own.
    std::mutex _mutex;
    std::map<Key, Copy> _copies;
};

} // namespace vuzido::server
