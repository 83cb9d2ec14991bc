/// The local server on a socket, answering from threads of its own for as long as the object lives:
///
///     server::LocalServer local({});  // a free loopback port, the user's data folder
///     std::fputs(local.founderNotice().c_str(), stdout);
///     Settings::load(local.clientSettings());
#pragma once

#include "platform/runtime/Url.h"
#include "server/backend/Options.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace vuzido::server {

class Backend;

class LocalServer final {
public:
    /// Returns once requests are answered. Throws one readable line when the port or the data folder cannot be had.
    explicit LocalServer(const Options& options);
    /// Finishes the requests under way.
    ~LocalServer();

    int port() const { return _port; }
    /// The address of the game's page: "http://localhost:8080/".
    std::string address() const { return "http://" + _host + '/'; }

    /// The settings that point a game at this server.
    Form clientSettings() const;
    /// Lines that introduce the founder and give the password. Empty unless this start made the database.
    std::string founderNotice() const;

    Backend& backend() { return *_backend; }

private:
    void bind(const Options& options);
    void route();

    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<Backend> _backend;
    int _port = 0;
    std::string _host;
    std::thread _thread;
};

} // namespace vuzido::server
