/// The local server on a socket, answering from threads of its own for as long as the object lives:
///
///     server::LocalServer local({});  // a free loopback port, the user's data folder
///     std::fputs(local.founderNotice().c_str(), stdout);
///     Settings::load(local.clientSettings());
#pragma once

#include "platform/runtime/Url.h"
#include "server/Transport.h"
#include "server/backend/Options.h"

#include <memory>

namespace vuzido::server {

class Backend;

class LocalServer final {
public:
    /// Returns once requests are answered. Throws one readable line when the port or the data folder cannot be had.
    explicit LocalServer(const Options& options, const ConnectionLimits& limits = {});
    /// Gives the requests under way a moment to be answered (see `ConnectionLimits::closing`), and returns soon after,
    /// even while a job of the backend still runs: such a job goes on, and the server ends with it.
    ~LocalServer();

    int port() const { return _transport->port(); }
    /// The address of the game's page: "http://localhost:8080/".
    std::string address() const { return "http://" + _host + '/'; }

    /// The settings that point a game at this server.
    Form clientSettings() const;
    /// Lines that introduce the founder and give the password. Empty unless this start made the database.
    std::string founderNotice() const;

    Backend& backend() { return *_backend; }

private:
    std::unique_ptr<Backend> _backend;
    /// Goes first, so that no request is still under way when the backend goes.
    std::unique_ptr<Transport> _transport;
    std::string _host;
};

} // namespace vuzido::server
