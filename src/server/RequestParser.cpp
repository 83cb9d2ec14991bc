/*
 * Turns Beast's parse results into either a `Request` for the backend or a plain refusal. The
 * connection feeds the parser, hands a read error to `refusalOf`, and after a full read asks
 * `refusal` before `take` empties the parser. Each request needs a fresh parser.
 */
#include "server/RequestParser.h"

#include "platform/runtime/host/HttpClient.h"
#include "server/Transport.h"

#include <boost/beast/core/string.hpp>

#include <cstdint>
#include <limits>

namespace vuzido::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr size_t PATH_BYTES = 512;
/// What Beast can store of one field's name or value, with the two bytes it adds.
constexpr size_t FIELD_BYTES = std::numeric_limits<std::uint16_t>::max() - 2;

std::string field(const http::request<http::string_body>& request, http::field name) {
    // An absent field gives an empty string.
    return std::string(request[name]);
}

} // namespace

RequestParser::RequestParser() {
    header_limit(Transport::HEAD_BYTES);
    body_limit(Transport::BODY_BYTES);
}

void RequestParser::on_field_impl(http::field name, beast::string_view nameText, beast::string_view value,
                                  beast::error_code& error) {
    if (nameText.size() > FIELD_BYTES || value.size() > FIELD_BYTES) {
        // Beast's own code for an oversized head, so `refusalOf` answers both cases alike.
        error = http::error::header_limit;
        return;
    }
    get().insert(name, nameText, value);
}

std::optional<Response> RequestParser::refusalOf(beast::error_code error) {
    if (error == http::error::body_limit) {
        return Response::text(Status::PayloadTooLarge, "The request is too large");
    }
    if (error == http::error::header_limit) {
        return Response::text(Status::HeadTooLarge, "The request's head is too large");
    }
    // Both limits belong to this category too, so they are tested first. Timeouts and socket
    // errors are of other categories and fall through to no answer, as do the two codes excluded
    // here, which mean that the client closed.
    if (error.category() == http::make_error_code(http::error::bad_target).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message) {
        return Response::text(Status::BadRequest, "The request cannot be read");
    }
    return std::nullopt;
}

std::optional<Response> RequestParser::refusal() {
    const http::request<http::string_body>& request = get();
    // The query does not count: "/a?b=1" measures 2. Without a '?', `find` gives `npos` and the
    // whole target is measured.
    if (request.target().substr(0, request.target().find('?')).size() > PATH_BYTES) {
        return Response::text(Status::BadRequest, "Bad path");
    }
    // 19 is the length of "multipart/form-data", so a boundary parameter after it does not matter.
    if (request.method() == http::verb::post &&
        beast::iequals(request[http::field::content_type].substr(0, 19), "multipart/form-data")) {
        return Response::text(Status::BadRequest, "Post a URL-encoded form");
    }
    return std::nullopt;
}

// Call once, last: the body is moved out, while the other fields are copied from the parser's
// storage.
Request RequestParser::take(const std::string& peer) {
    http::request<http::string_body>& request = get();
    return {.method = std::string(request.method_string()),
            .target = std::string(request.target()),
            .body = std::move(request.body()),
            .peer = peer,
            .host = field(request, http::field::host),
            .origin = field(request, http::field::origin),
            .fetchSite = std::string(request["Sec-Fetch-Site"]),
            .client = std::string(request[CLIENT_HEADER]),
            .acceptEncoding = field(request, http::field::accept_encoding),
            .ifNoneMatch = field(request, http::field::if_none_match)};
}

} // namespace vuzido::server
