/*
 * Works out the path and host name of a request, and builds plain text and JSON responses that
 * caches are told not to store.
 */
#include "server/support/Http.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"

namespace vuzido::server {

std::string Request::path() const {
    return Url::decode(Url::withoutQuery(target));
}

std::string Request::hostName() const {
    const size_t colon = host.find_last_of(":]");
    // A colon inside an IPv6 address is not a port: "[::1]" ends in a bracket and stays whole,
    // while "[::1]:8080" loses ":8080".
    const bool hasPort = colon != std::string::npos && host[colon] == ':';
    // An empty port or one with anything but digits, as in "host:" or "host:80a", makes the whole
    // name empty.
    if (hasPort && (colon + 1 == host.size() || host.find_first_not_of("0123456789", colon + 1) != std::string::npos)) {
        return {};
    }
    return toLower(hasPort ? host.substr(0, colon) : host);
}

Response Response::text(Status status, std::string line) {
    return {status, "text/plain; charset=utf-8", std::move(line) + '\n', {{"Cache-Control", "no-store"}}};
}

Response Response::json(std::string document) {
    return {Status::Ok, "application/json", std::move(document), {{"Cache-Control", "no-store"}}};
}

} // namespace vuzido::server
