#include "server/Transport.h"

#include "server/RequestParser.h"
#include "server/backend/Backend.h"
#include "server/support/WorkQueue.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <list>
#include <map>
#include <thread>

namespace vuzido::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

/// The backend's work reads files and waits for the database's lock, so it has threads of its own.
constexpr size_t WORKERS = 16;
/// How long a response under way at a shutdown may still take.
constexpr std::chrono::seconds LAST_RESPONSE{2};
/// How long to wait before accepting again when the process has no file descriptor left.
constexpr std::chrono::milliseconds OUT_OF_FILES{100};

class Connection;

/// Each of the many connections asks the system for a file descriptor.
void allowAllFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

/// An IPv4 client of a socket that also takes IPv6 is known by its IPv4 address.
std::string addressOf(const tcp::endpoint& peer) {
    asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

} // namespace

/// All that the connections share. Touched on the thread that runs `io` only, but for `backend` and `workers`.
struct Transport::State {
    ConnectionLimits limits;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    /// Keeps `io` running while a request is with the backend, when no socket is waited on.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> busy{asio::make_work_guard(io)};
    std::list<std::weak_ptr<Connection>> open;
    std::map<std::string, size_t> perAddress;
    bool stopping = false;
    Backend* backend = nullptr;
    std::thread thread;
    /// Last, so that no job still holds a connection when `io` goes.
    WorkQueue workers{WORKERS, SIZE_MAX};

    void run();
    void accept();
    void stop();
    void forget(std::list<std::weak_ptr<Connection>>::iterator connection, const std::string& peer);
};

namespace {

/// One client's socket, from request to response and on to the next request, until it closes.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Transport::State& server, tcp::socket socket, std::string peer)
        : _server(server), _stream(std::move(socket)), _peer(std::move(peer)) {}
    /// A connection goes with its last handler, also one that threw: the server forgets it then.
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start(std::list<std::weak_ptr<Connection>>::iterator place) {
        _place = place;
        awaitRequest();
    }

    /// At a shutdown: a connection that waits for a request closes now, and one with a request under way after its
    /// response.
    void stop() {
        if (_phase == Phase::Waiting || _phase == Phase::Reading) {
            close();
        } else if (_phase == Phase::Writing) {
            _stream.expires_after(LAST_RESPONSE);
        }
    }

private:
    enum class Phase { Waiting, Reading, Handling, Writing, Closed };

    /// A kept-alive connection waits for its next request's first byte only so long.
    void awaitRequest() {
        _phase = Phase::Waiting;
        if (_buffer.size() > 0) {
            readHead();
            return;
        }
        _stream.expires_after(_server.limits.idle);
        _stream.async_read_some(_buffer.prepare(4096),
                                [self = shared_from_this()](beast::error_code error, size_t length) {
                                    if (error) {
                                        self->close();
                                        return;
                                    }
                                    self->_buffer.commit(length);
                                    self->readHead();
                                });
    }

    /// The whole request, body and all, must arrive within one deadline from its first byte.
    void readHead() {
        _phase = Phase::Reading;
        _parser.emplace();
        _stream.expires_after(_server.limits.request);
        http::async_read_header(
            _stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, size_t) {
                if (error) {
                    self->fail(error);
                } else if (beast::iequals(self->_parser->get()[http::field::expect], "100-continue")) {
                    self->allowBody();
                } else {
                    self->readBody();
                }
            });
    }

    /// Some clients wait for leave before they send a long body.
    void allowBody() {
        _interim = {http::status::continue_, 11};
        http::async_write(_stream, _interim, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                self->close();
            } else {
                self->readBody();
            }
        });
    }

    void readBody() {
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                self->fail(error);
            } else {
                self->handle();
            }
        });
    }

    /// A request that cannot be read gets a plain answer when the fault is the client's; a silent or vanished
    /// client gets none.
    void fail(beast::error_code error) {
        _unread = true;
        if (auto refused = RequestParser::refusalOf(error)) {
            respond(std::move(*refused), false);
        } else {
            close();
        }
    }

    void handle() {
        _keepAlive = _parser->get().keep_alive();
        _head = _parser->get().method() == http::verb::head;
        if (auto refused = _parser->refusal()) {
            respond(std::move(*refused), _keepAlive);
            return;
        }

        _phase = Phase::Handling;
        _stream.expires_never();
        Request translated = _parser->take(_peer);
        Reply reply = [self = shared_from_this()](Response response) {
            asio::post(self->_server.io, [self, response = std::move(response)]() mutable {
                self->respond(std::move(response), self->_keepAlive);
            });
        };
        // A request that hashes only joins the hashing queue here, so that a burst of logins never stands between
        // the workers and the other requests.
        if (Backend::hashesPassword(translated)) {
            _server.backend->handle(std::move(translated), std::move(reply));
            return;
        }
        _server.workers.offer([this, request = std::move(translated), reply = std::move(reply)] {
            reply(_server.backend->handle(request));
        });
    }

    void respond(Response answer, bool keepAlive) {
        if (_phase == Phase::Closed) {
            return;
        }
        _phase = Phase::Writing;
        _response = {};
        _response.version(11);
        _response.result(static_cast<unsigned>(answer.status));
        for (const auto& [name, value] : answer.headers) {
            _response.set(name, value);
        }
        _response.set("X-Content-Type-Options", "nosniff");
        if (!answer.contentType.empty()) {
            _response.set(http::field::content_type, answer.contentType);
        }
        const size_t length = answer.body.size();
        if (!_head) {
            _response.body() = std::move(answer.body);
        }
        if (answer.status != Status::NotModified) {
            _response.content_length(length);
        }
        _response.keep_alive(keepAlive && !_server.stopping);
        _stream.expires_after(_server.stopping ? LAST_RESPONSE : _server.limits.response);
        http::async_write(_stream, _response, [self = shared_from_this()](beast::error_code error, size_t) {
            if (!error && self->_unread) {
                self->linger();
            } else if (error || !self->_response.keep_alive()) {
                self->close();
            } else {
                self->awaitRequest();
            }
        });
    }

    /// After a refusal of a request that was not read whole, the client may still be sending it. Closing at once would
    /// reset the connection, and with it the refusal, before the client reads it; so the rest is read and dropped, for
    /// a while.
    void linger() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(_server.stopping ? LAST_RESPONSE : _server.limits.idle);
        drop();
    }

    void drop() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(64 * 1024),
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (error) {
                                        self->close();
                                    } else {
                                        self->drop();
                                    }
                                });
    }

    void close() {
        if (std::exchange(_phase, Phase::Closed) == Phase::Closed) {
            return;
        }
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.close();
        _server.forget(_place, _peer);
    }

    Transport::State& _server;
    beast::tcp_stream _stream;
    const std::string _peer;
    std::list<std::weak_ptr<Connection>>::iterator _place;
    Phase _phase = Phase::Waiting;
    beast::flat_buffer _buffer;
    std::optional<RequestParser> _parser;
    http::response<http::empty_body> _interim;
    http::response<http::string_body> _response;
    bool _keepAlive = false;
    bool _head = false;
    bool _unread = false;
};

} // namespace

/// No client may stop the thread that every other client waits on. A handler that throws ends `run`, which then goes
/// on where it stopped; the connection of that handler is let go with it.
void Transport::State::run() {
    while (true) {
        try {
            io.run();
            return;
        } catch (const std::exception& failure) {
            fmt::print(stderr, "A connection failed: {}\n", failure.what());
        }
    }
}

void Transport::State::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (stopping) {
            return;
        }
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space) {
            retry.expires_after(OUT_OF_FILES);
            retry.async_wait([this](beast::error_code waited) {
                if (!waited) {
                    accept();
                }
            });
            return;
        }
        if (!error) {
            beast::error_code unknown;
            const tcp::endpoint peer = socket.remote_endpoint(unknown);
            const std::string address = addressOf(peer);
            if (!unknown && perAddress[address] < limits.perAddress) {
                ++perAddress[address];
                socket.set_option(tcp::no_delay(true), unknown);
                const auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
                connection->start(open.insert(open.end(), connection));
            }
        }
        accept();
    });
}

void Transport::State::forget(std::list<std::weak_ptr<Connection>>::iterator connection, const std::string& peer) {
    open.erase(connection);
    if (--perAddress[peer] == 0) {
        perAddress.erase(peer);
    }
    if (stopping && open.empty()) {
        busy.reset();
    }
}

void Transport::State::stop() {
    stopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    retry.cancel();
    // Closing removes a connection from the list.
    for (auto next = open.begin(); next != open.end();) {
        const auto connection = (next++)->lock();
        if (connection) {
            connection->stop();
        }
    }
    if (open.empty()) {
        busy.reset();
    }
}

Transport::Transport(const std::string& address, int port, const ConnectionLimits& limits)
    : _state(std::make_unique<State>()) {
    _state->limits = limits;
    allowAllFiles();
    beast::error_code error;
    tcp::resolver resolver(_state->io);
    const auto found =
        resolver.resolve(address, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
    const std::string reason = error || found.empty() ? "unknown address" : "";
    tcp::acceptor& acceptor = _state->acceptor;
    if (reason.empty()) {
        const tcp::endpoint endpoint = found.begin()->endpoint();
        acceptor.open(endpoint.protocol(), error);
        // Lets a restart take the port while the last run's connections linger; two servers still cannot share it.
        if (!error) {
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        }
        if (!error) {
            acceptor.bind(endpoint, error);
        }
        if (!error) {
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
    }
    if (!reason.empty() || error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: {}", address, port, reason.empty() ? error.message() : reason));
    }
    _port = acceptor.local_endpoint().port();
}

Transport::~Transport() {
    if (!_state->thread.joinable()) {
        return;
    }
    asio::post(_state->io, [state = _state.get()] { state->stop(); });
    _state->thread.join();
}

void Transport::serve(Backend& backend) {
    _state->backend = &backend;
    _state->accept();
    _state->thread = std::thread([state = _state.get()] { state->run(); });
}

} // namespace vuzido::server
