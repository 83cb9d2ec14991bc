/// Reads one request off a connection's bytes, within the limits that the transport sets, and turns it into the
/// backend's `Request`. Every way in which the bytes can be wrong ends as an error code or a refusal, never as an
/// exception, so that no client can stop the thread that reads them:
///
///     RequestParser parser;
///     http::async_read(stream, buffer, parser, ...);         // or parser.put(...), as a fuzzer does
///     if (auto refused = RequestParser::refusalOf(error)) { /* answer it and close */ }
///     if (auto refused = parser.refusal()) { /* answer it */ }
///     Request request = parser.take(peer);
#pragma once

#include "server/support/Http.h"

#include <boost/beast/http.hpp>

#include <optional>

namespace vuzido::server {

class RequestParser final : public boost::beast::http::request_parser<boost::beast::http::string_body> {
public:
    /// Within the transport's limits of a head and of a body.
    RequestParser();

    /// The answer to a request that could not be read, when the fault is the client's; none when the client went
    /// silent or away, and so is not there to read one.
    static std::optional<Response> refusalOf(boost::beast::error_code error);
    /// The answer to a request that was read whole but that the transport itself refuses.
    std::optional<Response> refusal();
    /// The request as the backend sees it, coming from `peer`.
    Request take(const std::string& peer);

private:
    /// Beast keeps a field's name and value in at most 64 KiB each and throws beyond that; a head within its limit can
    /// still hold such a field, in the head or in a chunked body's trailer. It is refused as a head too large.
    void on_field_impl(boost::beast::http::field name, boost::beast::string_view nameText,
                       boost::beast::string_view value, boost::beast::error_code& error) override;
};

} // namespace vuzido::server
