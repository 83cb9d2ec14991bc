#include "server/LocalServer.h"

#include "server/backend/Backend.h"

#include <fmt/core.h>

namespace vuzido::server {

LocalServer::LocalServer(const Options& options, const ConnectionLimits& limits) {
    // The port comes first: a start that fails must not make a founder whose password nobody gets to see.
    _transport = std::make_unique<Transport>(options.address, options.port, limits);
    _backend = std::make_unique<Backend>(options);
    _transport->serve(*_backend);

    const std::string& name = options.address;
    const bool local = name == "127.0.0.1" || name == "0.0.0.0" || name == "::";
    _host = fmt::format("{}:{}",
                        !options.hostName.empty()             ? options.hostName
                        : local                               ? "localhost"
                        : name.find(':') == std::string::npos ? name
                                                              : '[' + name + ']',
                        port());
}

LocalServer::~LocalServer() {
    _transport.reset();
}

Form LocalServer::clientSettings() const {
    return _backend->clientSettings(_host);
}

std::string LocalServer::founderNotice() const {
    if (_backend->founderPassword().empty()) {
        return {};
    }
    return fmt::format("A new network has been founded. Name \"{0}\" as the friend who referred you.\n"
                       "To log in as {0}, use the password {1} (shown only this once).\n",
                       _backend->founder(), _backend->founderPassword());
}

} // namespace vuzido::server
