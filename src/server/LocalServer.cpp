#include "server/LocalServer.h"

#include "server/backend/Backend.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace vuzido::server {
namespace {

/// Room for the largest thing posted: the levels document, percent-encoded.
constexpr size_t MAX_BODY_BYTES = 8 * 1024 * 1024;
constexpr size_t MAX_PATH_BYTES = 512;
constexpr size_t WORKERS = 16;
/// How long a connection may stay silent before its first request, and so how long it can hold up a shutdown.
constexpr time_t SILENCE_SECONDS = 5;

Request translate(const httplib::Request& request, std::string body) {
    return {.method = request.method,
            .target = request.target,
            .body = std::move(body),
            .peer = request.remote_addr,
            .host = request.get_header_value("Host"),
            .origin = request.get_header_value("Origin"),
            .fetchSite = request.get_header_value("Sec-Fetch-Site"),
            .client = request.get_header_value("X-Vuzido-Client"),
            .acceptEncoding = request.get_header_value("Accept-Encoding"),
            .ifNoneMatch = request.get_header_value("If-None-Match")};
}

void deliver(Response answer, httplib::Response& response) {
    response.status = static_cast<int>(answer.status);
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    response.set_header("X-Content-Type-Options", "nosniff");
    if (answer.body.empty()) {
        return;
    }
    // httplib would compress a plain body again, slowly and on every request. It leaves a provider's bytes alone.
    const size_t size = answer.body.size();
    response.set_content_provider(
        size, answer.contentType,
        [body = std::move(answer.body)](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(body.data() + offset, length);
        });
}

/// Reads the body itself, because httplib's own reader refuses forms longer than 8 KB.
Response answerPost(Backend& backend, const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) {
        return Response::text(Status::BadRequest, "Post a URL-encoded form");
    }
    std::string body;
    const bool whole = reader([&body](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= MAX_BODY_BYTES;
    });
    if (body.size() > MAX_BODY_BYTES) {
        return Response::text(Status::PayloadTooLarge, "The request is too large");
    }
    if (!whole) {
        return Response::text(Status::BadRequest, "The request was cut short");
    }
    return backend.handle(translate(request, std::move(body)));
}

} // namespace

LocalServer::LocalServer(const Options& options) : _http(std::make_unique<httplib::Server>()) {
    // The port comes first: a start that fails must not make a founder whose password nobody gets to see.
    bind(options);
    _backend = std::make_unique<Backend>(options);
    route();

    // httplib makes its workers once it counts as running, and only from then on does it heed `stop`.
    const auto running = std::make_shared<std::promise<void>>();
    _http->new_task_queue = [running] {
        running->set_value();
        return std::make_unique<httplib::ThreadPool>(WORKERS).release();
    };
    _thread = std::thread([this] { _http->listen_after_bind(); });
    running->get_future().wait();
}

LocalServer::~LocalServer() {
    _http->stop();
    _thread.join();
}

void LocalServer::bind(const Options& options) {
    int listener = -1;
    // httplib's own options would let two servers share one port without a word.
    _http->set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    _http->set_tcp_nodelay(true);
    if (options.port == 0) {
        _port = _http->bind_to_any_port(options.address);
    } else {
        _port = _http->bind_to_port(options.address, options.port) ? options.port : -1;
    }
    const std::string reason = listener < 0 ? "unknown address" : std::generic_category().message(errno);
    _http->set_socket_options(nullptr);
    if (_port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", options.address, options.port, reason));
    }

    // httplib's backlog of five overflows when a browser fetches the assets, and each overflow costs a second.
    listen(listener, SOMAXCONN);

    const std::string& name = options.address;
    const bool local = name == "127.0.0.1" || name == "0.0.0.0" || name == "::";
    _host = fmt::format("{}:{}",
                        !options.hostName.empty()             ? options.hostName
                        : local                               ? "localhost"
                        : name.find(':') == std::string::npos ? name
                                                              : '[' + name + ']',
                        _port);
}

void LocalServer::route() {
    using Handling = httplib::Server::HandlerResponse;
    // A connection that is kept open holds a worker, and holds up a shutdown.
    _http->set_keep_alive_max_count(1).set_keep_alive_timeout(SILENCE_SECONDS);
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // Files are always sent whole. httplib would cut ranges from them without checking their bounds.
        const_cast<httplib::Request&>(request).ranges.clear();
        if (request.path.size() > MAX_PATH_BYTES) {
            deliver(Response::text(Status::BadRequest, "Bad path"), response);
        } else if (request.method != "POST") {
            deliver(_backend->handle(translate(request, {})), response);
        } else {
            return Handling::Unhandled;
        }
        return Handling::Handled;
    });
    _http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        deliver(answerPost(*_backend, request, reader), response);
    });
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
