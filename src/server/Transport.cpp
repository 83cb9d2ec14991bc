#include "server/Transport.h"

#include "server/RequestParser.h"
#include "server/backend/Backend.h"
#include "server/support/Notices.h"
#include "server/support/WorkQueue.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace vuzido::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

/// The backend's work reads files and waits for the database's lock, so it has threads of its own.
constexpr size_t WORKERS = 16;
/// Requests that wait for a worker; one more is refused at once. Each connection has one request at a time.
constexpr size_t REQUESTS_WAITING = 256;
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

/// Bodies and files are megabytes. Once such a block has been freed, glibc raises the size from which it maps blocks
/// apart, and serves the next ones from its heaps, which keep the memory when the clients have gone; at a fixed size,
/// every large block goes back to the system when it is freed.
void returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

/// An IPv4 client of a socket that also takes IPv6 is known by its IPv4 address.
std::string addressOf(const tcp::endpoint& peer) {
    asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

/// Every answer may be shown only in a frame of this server's own pages, so that no page elsewhere can frame the
/// game, the editor or the back office and have the player click there. What is not a page or a program, even a
/// levels document or an answer that holds markup, is never run as one: it is not sniffed, and were it opened as a
/// page, it would be a sandboxed page that may load nothing. Every answer leaves through here, the transport's own
/// refusals among them.
void frame(Response& response) {
    const bool runs =
        response.contentType.starts_with("text/html") || response.contentType.starts_with("text/javascript");
    response.headers["Content-Security-Policy"] =
        runs ? "frame-ancestors 'self'" : "default-src 'none'; sandbox; frame-ancestors 'self'";
    response.headers["X-Frame-Options"] = "SAMEORIGIN";
    response.headers["X-Content-Type-Options"] = "nosniff";
}

Response busy() {
    Response refusal = Response::text(Status::Unavailable, "The server is busy; try again");
    refusal.headers["Retry-After"] = "1";
    return refusal;
}

/// Where the backend's answers go back to the network thread. A job may end after its connection, or the whole
/// transport, is gone; its answer is then dropped.
struct Mailbox {
    std::mutex mutex;
    asio::io_context* io = nullptr;
};

} // namespace

/// All that the connections share. Touched on the thread that runs `io` only, but for `backend` and `workers`.
struct Transport::State {
    ConnectionLimits limits;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    /// Keeps `io` running while a request is with the backend, when no socket is waited on.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> busy{asio::make_work_guard(io)};
    /// Ends the responses still under way at a shutdown.
    asio::steady_timer closing{io};
    std::list<std::weak_ptr<Connection>> open;
    std::map<std::string, size_t> perAddress;
    /// Of all the request bodies held, against `limits.bodies`.
    size_t bodyBytes = 0;
    bool stopping = false;
    Backend* backend = nullptr;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::thread thread;
    /// Last, so that no job still runs when the rest goes.
    WorkQueue workers{WORKERS, REQUESTS_WAITING};

    void run();
    void accept();
    void admit(tcp::socket socket, const std::string& address);
    /// Makes room for one more connection from `address` by closing the one that gives its place first.
    void evictOne(const std::string& address);
    void stop();
    void forget(std::list<std::weak_ptr<Connection>>::iterator connection, const std::string& peer);
    bool reserve(size_t bytes);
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

    const std::string& peer() const { return _peer; }
    /// Of an address's connections, the least gives its place to a new one: any that waits for a request before one
    /// that is busy, and of those the one that has been at it longest. A page can keep many requests from the player's
    /// own address under way, each reading a response slowly or none at all, and so none idle. One whose request is
    /// with the backend keeps its place.
    std::optional<std::pair<bool, std::chrono::steady_clock::time_point>> yieldOrder() const {
        if (_phase == Phase::Handling || _phase == Phase::Closed) {
            return std::nullopt;
        }
        return std::pair(_phase != Phase::Waiting, _since);
    }

    /// At a shutdown: a connection that waits for a request closes now, and one with a request under way after its
    /// response, or at the shutdown's deadline.
    void stop() {
        if (_phase == Phase::Waiting || _phase == Phase::Reading || _phase == Phase::Lingering) {
            close();
        }
    }

    void close() {
        // Goes once this returns, when nothing else holds it.
        const std::shared_ptr<Connection> held = std::move(_held);
        if (std::exchange(_phase, Phase::Closed) == Phase::Closed) {
            return;
        }
        release();
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.close();
        _server.forget(_place, _peer);
    }

    void respond(Response answer, bool keepAlive) {
        if (_phase == Phase::Closed) {
            return;
        }
        release();
        const std::shared_ptr<Connection> held = std::move(_held);
        _phase = Phase::Writing;
        _since = std::chrono::steady_clock::now();
        frame(answer);
        _sent = std::move(answer);
        _response = {};
        _response.version(11);
        _response.result(static_cast<unsigned>(_sent.status));
        for (const auto& [name, value] : _sent.headers) {
            _response.set(name, value);
        }
        if (!_sent.contentType.empty()) {
            _response.set(http::field::content_type, _sent.contentType);
        }
        const std::string_view content = _sent.content();
        if (!_head) {
            _response.body() = {content.data(), content.size()};
        }
        if (_sent.status != Status::NotModified && _sent.status != Status::NoContent) {
            _response.content_length(content.size());
        }
        // A client refused for a foreign name or origin is a page elsewhere: it keeps no connection that the player's
        // own programs could use.
        _response.keep_alive(keepAlive && _sent.status != Status::Forbidden && !_server.stopping);
        _stream.expires_after(_server.limits.response);
        http::async_write(_stream, _response, [self = shared_from_this()](beast::error_code error, size_t) {
            if (self->closedMeanwhile()) {
                return;
            }
            if (error) {
                self->cut("a response was not read in time");
            } else if (self->_unread) {
                self->linger();
            } else if (!self->_response.keep_alive()) {
                self->close();
            } else {
                self->awaitRequest();
            }
        });
    }

private:
    enum class Phase { Waiting, Reading, Handling, Writing, Lingering, Closed };

    /// A completion may have been ready, with success, when another's handler closed this connection (to make room,
    /// or at a shutdown); going on would open it again, and forget it twice.
    bool closedMeanwhile() const { return _phase == Phase::Closed; }

    /// A kept-alive connection waits for its next request's first byte only so long.
    void awaitRequest() {
        _phase = Phase::Waiting;
        _since = std::chrono::steady_clock::now();
        if (_buffer.size() > 0) {
            readHead();
            return;
        }
        _stream.expires_after(_server.limits.idle);
        _stream.async_read_some(_buffer.prepare(4096),
                                [self = shared_from_this()](beast::error_code error, size_t length) {
                                    if (self->closedMeanwhile()) {
                                        return;
                                    }
                                    if (error) {
                                        self->close();
                                        return;
                                    }
                                    self->_buffer.commit(length);
                                    self->readHead();
                                });
    }

    /// The head must arrive whole within one deadline from its first byte.
    void readHead() {
        _phase = Phase::Reading;
        _since = std::chrono::steady_clock::now();
        _parser.emplace();
        _stream.expires_after(_server.limits.head);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (self->closedMeanwhile()) {
                                        return;
                                    }
                                    if (error) {
                                        self->fail(error);
                                    } else {
                                        self->startBody();
                                    }
                                });
    }

    /// Room for a body is taken before it is read: all that a length announces, or, for one sent in chunks, as they
    /// come.
    void startBody() {
        if (_parser->is_done()) {
            handle();
            return;
        }
        if (!holdBody(_parser->content_length().value_or(0))) {
            return;
        }
        _bodyStarted = std::chrono::steady_clock::now();
        _bodyRead = 0;
        _stream.expires_at(_bodyStarted + _server.limits.body);
        if (beast::iequals(_parser->get()[http::field::expect], "100-continue")) {
            allowBody();
        } else {
            readBody();
        }
    }

    /// Some clients wait for leave before they send a long body.
    void allowBody() {
        _interim = {http::status::continue_, 11};
        http::async_write(_stream, _interim, [self = shared_from_this()](beast::error_code error, size_t) {
            if (self->closedMeanwhile()) {
                return;
            }
            if (error) {
                self->close();
            } else {
                self->readBody();
            }
        });
    }

    /// Each piece that arrives moves the deadline on by the time that it may take at the slowest rate allowed.
    void readBody() {
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = shared_from_this()](beast::error_code error, size_t length) {
                                  if (self->closedMeanwhile()) {
                                      return;
                                  }
                                  if (error) {
                                      self->fail(error);
                                      return;
                                  }
                                  self->_bodyRead += length;
                                  if (!self->holdBody(self->_parser->get().body().size())) {
                                      return;
                                  }
                                  if (self->_parser->is_done()) {
                                      self->handle();
                                      return;
                                  }
                                  const auto rate = std::max<size_t>(self->_server.limits.bodyRate, 1);
                                  self->_stream.expires_at(self->_bodyStarted + self->_server.limits.body +
                                                           std::chrono::milliseconds(self->_bodyRead * 1000 / rate));
                                  self->readBody();
                              });
    }

    /// Takes room for `bytes` of body in all, or refuses the request when the server holds too many bodies already.
    bool holdBody(size_t bytes) {
        if (bytes <= _reserved) {
            return true;
        }
        if (!_server.reserve(bytes - _reserved)) {
            _unread = true;
            Notices::server().note(Notice::Busy, "a request's body found no room among those held: refused");
            respond(busy(), false);
            return false;
        }
        _reserved = bytes;
        return true;
    }

    void release() { _server.bodyBytes -= std::exchange(_reserved, 0); }

    /// A request that cannot be read gets a plain answer when the fault is the client's; a silent or vanished
    /// client gets none.
    void fail(beast::error_code error) {
        _unread = true;
        if (auto refused = RequestParser::refusalOf(error)) {
            Notices::server().note(Notice::Refused, fmt::format("a request was refused with status {}",
                                                                static_cast<int>(refused->status)));
            respond(std::move(*refused), false);
        } else if (error == beast::error::timeout) {
            cut("a request did not arrive in time");
        } else {
            close();
        }
    }

    void cut(std::string_view why) {
        Notices::server().note(Notice::Cut, fmt::format("a connection was cut: {}", why));
        close();
    }

    void handle() {
        _keepAlive = _parser->get().keep_alive();
        _head = _parser->get().method() == http::verb::head;
        if (auto refused = _parser->refusal()) {
            respond(std::move(*refused), _keepAlive);
            return;
        }

        _phase = Phase::Handling;
        // Nothing waits on the socket meanwhile, and the backend's answer holds the connection only weakly.
        _held = shared_from_this();
        _stream.expires_never();
        Request translated = _parser->take(_peer);
        Reply reply = [mailbox = _server.mailbox, weak = weak_from_this(), keepAlive = _keepAlive](Response response) {
            const std::lock_guard lock(mailbox->mutex);
            if (mailbox->io) {
                asio::post(*mailbox->io, [weak, keepAlive, response = std::move(response)]() mutable {
                    if (const auto self = weak.lock()) {
                        self->respond(std::move(response), keepAlive);
                    }
                });
            }
        };
        // A request that hashes only joins the hashing queue here, so that a burst of logins never stands between
        // the workers and the other requests.
        if (Backend::hashesPassword(translated)) {
            _server.backend->handle(std::move(translated), std::move(reply));
            return;
        }
        if (!_server.workers.offer([backend = _server.backend, request = std::move(translated),
                                    reply = std::move(reply)] { reply(backend->handle(request)); })) {
            Notices::server().note(Notice::Busy, "every worker was busy and many requests waited: refused");
            respond(busy(), _keepAlive);
        }
    }

    /// After a refusal of a request that was not read whole, the client may still be sending it. Closing at once would
    /// reset the connection, and with it the refusal, before the client reads it; so the rest is read and dropped, for
    /// a while.
    void linger() {
        _phase = Phase::Lingering;
        _since = std::chrono::steady_clock::now();
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(_server.limits.idle);
        drop();
    }

    void drop() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(64 * 1024),
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (self->closedMeanwhile()) {
                                        return;
                                    }
                                    if (error) {
                                        self->close();
                                    } else {
                                        self->drop();
                                    }
                                });
    }

    Transport::State& _server;
    beast::tcp_stream _stream;
    const std::string _peer;
    std::list<std::weak_ptr<Connection>>::iterator _place;
    /// Itself, while its request is with the backend.
    std::shared_ptr<Connection> _held;
    Phase _phase = Phase::Waiting;
    /// When the phase began.
    std::chrono::steady_clock::time_point _since;
    beast::flat_buffer _buffer;
    std::optional<RequestParser> _parser;
    /// Of `State::bodyBytes`.
    size_t _reserved = 0;
    std::chrono::steady_clock::time_point _bodyStarted;
    size_t _bodyRead = 0;
    http::response<http::empty_body> _interim;
    /// What `_response` sends, which holds its bytes.
    Response _sent;
    http::response<http::span_body<const char>> _response;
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
            Notices::server().note(Notice::Failed, fmt::format("a connection failed: {}", failure.what()));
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
            if (!unknown) {
                admit(std::move(socket), addressOf(peer));
            }
        }
        accept();
    });
}

void Transport::State::admit(tcp::socket socket, const std::string& address) {
    // Every program of this machine, the player's game among them, comes from loopback: a page that makes the browser
    // hold many connections there must not shut the game out.
    if (perAddress[address] >= limits.perAddress) {
        evictOne(address);
    }
    if (perAddress[address] >= limits.perAddress) {
        Notices::server().note(Notice::Cut,
                               "an address at its limit of connections had all its requests with the backend: a new "
                               "one was closed");
        return;
    }
    ++perAddress[address];
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
    connection->start(open.insert(open.end(), connection));
}

void Transport::State::evictOne(const std::string& address) {
    std::shared_ptr<Connection> first;
    std::pair<bool, std::chrono::steady_clock::time_point> order;
    for (const auto& known : open) {
        const auto connection = known.lock();
        const auto yields = connection && connection->peer() == address ? connection->yieldOrder() : std::nullopt;
        if (yields && (!first || *yields < order)) {
            first = connection;
            order = *yields;
        }
    }
    if (first) {
        Notices::server().note(Notice::Cut, order.first ? "an address at its limit of connections lost the one longest "
                                                          "at its request or response"
                                                        : "an address at its limit of connections lost its idlest one");
        first->close();
    }
}

void Transport::State::forget(std::list<std::weak_ptr<Connection>>::iterator connection, const std::string& peer) {
    open.erase(connection);
    if (--perAddress[peer] == 0) {
        perAddress.erase(peer);
    }
    if (stopping && open.empty()) {
        closing.cancel();
        busy.reset();
    }
}

bool Transport::State::reserve(size_t bytes) {
    if (bytes > limits.bodies - std::min(bodyBytes, limits.bodies)) {
        return false;
    }
    bodyBytes += bytes;
    return true;
}

void Transport::State::stop() {
    stopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    retry.cancel();
    // Closing removes a connection from the list.
    for (auto next = open.begin(); next != open.end();) {
        if (const auto connection = (next++)->lock()) {
            connection->stop();
        }
    }
    if (open.empty()) {
        busy.reset();
        return;
    }
    closing.expires_after(limits.closing);
    closing.async_wait([this](beast::error_code error) {
        if (error) {
            return;
        }
        Notices::server().note(Notice::Cut, "the server stopped before all the responses under way were ready");
        for (auto next = open.begin(); next != open.end();) {
            if (const auto connection = (next++)->lock()) {
                connection->close();
            }
        }
    });
}

Transport::Transport(const std::string& address, int port, const ConnectionLimits& limits)
    : _state(std::make_unique<State>()) {
    _state->limits = limits;
    allowAllFiles();
    returnLargeBlocks();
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
    stop();
}

void Transport::stop() {
    if (!_state->thread.joinable()) {
        return;
    }
    asio::post(_state->io, [state = _state.get()] { state->stop(); });
    _state->thread.join();
    const std::lock_guard lock(_state->mailbox->mutex);
    _state->mailbox->io = nullptr;
}

void Transport::serve(Backend& backend) {
    _state->backend = &backend;
    _state->mailbox->io = &_state->io;
    _state->accept();
    _state->thread = std::thread([state = _state.get()] { state->run(); });
}

} // namespace vuzido::server
