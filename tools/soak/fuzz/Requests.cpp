#include "server/RequestParser.h"
#include "soak/fuzz/Readers.h"
#include "support/LocalBackend.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;

/// One server for the whole run, as a player's game has: what a request leaves behind meets the next.
LocalBackend& backend() {
    static LocalBackend& backend = *std::make_unique<LocalBackend>().release(); // Statics that it uses would die first.
    return backend;
}

std::string head(const std::string& line, const std::string& fields = "") {
    return fmt::format("{} HTTP/1.1\r\nHost: {}\r\n{}: fuzz\r\n{}\r\n", line, LocalBackend::HOST, CLIENT_HEADER,
                       fields);
}

std::string post(const std::string& target, const std::string& body) {
    return head("POST " + target, fmt::format("Content-Length: {}\r\n", body.size())) + body;
}

/// Feeds the parser what has arrived, as a reading connection does, until the request is whole or cannot be.
beast::error_code parse(server::RequestParser& parser, std::string_view& arrived) {
    beast::error_code error;
    while (!parser.is_done()) {
        const size_t used = parser.put(boost::asio::buffer(arrived.data(), arrived.size()), error);
        arrived.remove_prefix(used);
        const bool stuck = used == 0 || arrived.empty();
        if ((!error || error == http::error::need_more) && stuck && !parser.is_done()) {
            // The client has sent all it ever will: the connection ends here, whatever the parser makes of that.
            parser.put_eof(error);
            return error ? error : http::error::partial_message;
        }
        if (error && error != http::error::need_more) {
            return error;
        }
    }
    return error;
}

} // namespace

std::vector<std::string> requestSamples() {
    const std::string sid = backend().addDevice(std::string(32, 'f'));
    return {
        head("GET /api/?fginit2=getversion&GameID=0"),
        head("GET /api/?fginit2=login&GameID=0&Username=gallant&Password=x", "Connection: keep-alive\r\n") +
            head("GET /settings.json"),
        post("/api/?fginit2=savedata&sid=" + sid, "MembersProfile=%3Cplayer%2F%3E&Score=10&Replaces=0"),
        head("POST /api/?fginit2=savedata&sid=" + sid, "Transfer-Encoding: chunked\r\n") +
            "5\r\nScore\r\n0\r\nX-Trailer: x\r\n\r\n",
        head("GET /api/?fginit2=register&RegType=quick-reg&RefID=gallant&DeviceID=" + std::string(32, 'e')),
        post("/php/file_manager.php", "filename=..%2Fxml%2Flevels.xml&data=%3Cdata%2F%3E&loaded=0"),
        head("GET /xml/levels.xml", "If-None-Match: \"x\"\r\nAccept-Encoding: gzip\r\n"),
        head("POST /", "Host: gallant.localhost:8080\r\nContent-Length: 0\r\n"),
    };
}

void readRequests(const std::string& input) {
    std::string_view arrived = input;
    while (!arrived.empty()) {
        server::RequestParser parser;
        if (const beast::error_code error = parse(parser, arrived)) {
            server::RequestParser::refusalOf(error);
            return; // The connection ends with its refusal.
        }
        const bool keepAlive = parser.get().keep_alive();
        if (!parser.refusal()) {
            const server::Request request = parser.take("127.0.0.1");
            server::Backend::hashesPassword(request);
            backend().backend().handle(request);
        }
        if (!keepAlive) {
            return;
        }
    }
}

} // namespace vuzido::soak
