#include "server/LocalServer.h"

#include "server/backend/Backend.h"
#include "server/support/Notices.h"

#include <fmt/core.h>

#include <future>
#include <system_error>
#include <thread>

namespace vuzido::server {
namespace {

/// After the responses' deadline: for the threads to end and the database to close.
constexpr std::chrono::milliseconds ENDING{50};

} // namespace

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

/// A job that the backend has begun may be stuck: a save that waits for another program to let go of the database, a
/// password's hash. Quitting the game must not wait for it, and it must not lose what it uses: so the server ends on a
/// thread that owns it, which is left to finish on its own past the deadline. A save whose answer was sent is on disk
/// already, and one that had not finished leaves nothing of itself.
LocalServer::~LocalServer() {
    _transport->stop();
    _backend->stop();
    std::promise<void> ended;
    const std::future<void> done = ended.get_future();
    try {
        std::thread ending(
            [transport = std::move(_transport), backend = std::move(_backend), ended = std::move(ended)]() mutable {
                transport.reset();
                backend.reset();
                ended.set_value();
            });
        if (done.wait_for(ENDING) == std::future_status::ready) {
            ending.join();
        } else {
            Notices::server().note(Notice::Cut, "the server stopped while a job still ran, which ends on its own");
            ending.detach();
        }
    } catch (const std::system_error&) {
        // No thread could be had: its work, which held the server, went with the failure, and ended the server here.
    }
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
