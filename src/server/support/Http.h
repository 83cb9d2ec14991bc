/// Requests and responses as the server's logic sees them, whether they travel over a socket or a function call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vuzido::server {

enum class Status {
    Ok = 200,
    NoContent = 204,
    Found = 302,
    NotModified = 304,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    PayloadTooLarge = 413,
    HeadTooLarge = 431,
    InternalError = 500,
    Unavailable = 503,
};

struct Request {
    std::string method = "GET";
    /// The path and the query, still percent-encoded.
    std::string target;
    std::string body;
    std::string peer = "127.0.0.1";
    std::string host = "localhost";
    std::string origin;
    /// What a browser says of the page that made the request: "same-origin", "cross-site" and so on.
    std::string fetchSite;
    /// The X-Vuzido-Client header, which the game, its tools and its pages send, and a page elsewhere cannot.
    std::string client;
    std::string acceptEncoding;
    std::string ifNoneMatch;

    /// The decoded path.
    std::string path() const;
    /// The Host header in lower case, without its port. Empty when it holds more than a name and a port.
    std::string hostName() const;
};

struct Response {
    Status status = Status::Ok;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> headers;
    /// A file's bytes, sent in place of `body`: every response that sends the file shares one copy.
    std::shared_ptr<const std::string> file;

    std::string_view content() const { return file ? std::string_view(*file) : std::string_view(body); }

    static Response text(Status status, std::string line);
    static Response json(std::string document);
};

/// Takes a response once it is ready, on whichever thread made it.
using Reply = std::function<void(Response)>;

} // namespace vuzido::server
