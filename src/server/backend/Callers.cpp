#include "server/backend/Callers.h"

#include "platform/runtime/Strings.h"

namespace vuzido::server {
namespace {

bool isLoopbackName(std::string_view name) {
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

bool isLoopbackPeer(std::string_view address) {
    return address.starts_with("127.") || address.starts_with("::ffff:127.") || address == "::1";
}

/// An address as a Host header names it.
std::string asHostName(const std::string& address) {
    return address.find(':') == std::string::npos ? toLower(address) : '[' + toLower(address) + ']';
}

bool isOwnName(const std::string& name, const Options& options) {
    return !name.empty() &&
           (isLoopbackName(name) || name.ends_with(MEMBER_DOMAIN) || name == asHostName(options.address) ||
            (!options.hostName.empty() && name == toLower(options.hostName)));
}

} // namespace

bool isOwnRequest(const Request& request, const Options& options) {
    const std::string origin = toLower(request.origin);
    const std::string host = toLower(request.host);
    return isOwnName(request.hostName(), options) &&
           (origin.empty() || origin == "http://" + host || origin == "https://" + host);
}

bool comesFromOwnPage(const Request& request) {
    return request.fetchSite.empty() || request.fetchSite == "same-origin" || request.fetchSite == "none";
}

bool comesFromThisMachine(const Request& request) {
    return isLoopbackPeer(request.peer) && isLoopbackName(request.hostName());
}

} // namespace vuzido::server
