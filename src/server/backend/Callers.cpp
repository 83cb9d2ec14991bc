#include "server/backend/Callers.h"

#include "platform/runtime/Strings.h"
#include "server/support/Text.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <cstring>

namespace vuzido::server {
namespace {

using Address = std::array<unsigned char, sizeof(in6_addr)>;

bool isLoopbackName(std::string_view name) {
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

bool isLoopbackPeer(std::string_view address) {
    return address.starts_with("127.") || address.starts_with("::ffff:127.") || address == "::1";
}

bool isWildcard(std::string_view address) {
    return address == "0.0.0.0" || address == "::";
}

/// An address as a Host header names it.
std::string asHostName(const std::string& address) {
    return address.find(':') == std::string::npos ? toLower(address) : '[' + toLower(address) + ']';
}

Address mapped(const in_addr& four) {
    Address address{};
    address[10] = address[11] = 0xff;
    std::memcpy(address.data() + 12, &four, sizeof four);
    return address;
}

/// The address that a Host name spells, with IPv4 as IPv4-mapped IPv6, so that every spelling of one compares equal.
std::optional<Address> addressOf(const std::string& name) {
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
        Address address{};
        if (inet_pton(AF_INET6, name.substr(1, name.size() - 2).c_str(), address.data()) == 1) {
            return address;
        }
    } else if (in_addr four{}; inet_pton(AF_INET, name.c_str(), &four) == 1) {
        return mapped(four);
    }
    return std::nullopt;
}

/// Whether the machine has that address on one of its interfaces now. Addresses come and go, so it is asked anew.
bool isMachineAddress(const Address& wanted) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const sockaddr* socket = entry->ifa_addr;
        if (socket && socket->sa_family == AF_INET) {
            found = mapped(reinterpret_cast<const sockaddr_in*>(socket)->sin_addr) == wanted;
        } else if (socket && socket->sa_family == AF_INET6) {
            Address address{};
            std::memcpy(address.data(), &reinterpret_cast<const sockaddr_in6*>(socket)->sin6_addr, address.size());
            found = address == wanted;
        }
    }
    freeifaddrs(interfaces);
    return found;
}

/// The name under which share links stand.
std::string memberDomain(const Options& options) {
    return options.hostName.empty() ? std::string(MEMBER_DOMAIN) : '.' + toLower(options.hostName);
}

bool isOwnName(const std::string& name, const Options& options) {
    if (name.empty()) {
        return false;
    }
    if (isLoopbackName(name) || name.ends_with(MEMBER_DOMAIN) ||
        (!options.hostName.empty() && (name == toLower(options.hostName) || name.ends_with(memberDomain(options))))) {
        return true;
    }
    // A name can be pointed at this machine by anyone who owns it, but an address is the machine's own. Listening on
    // all of them, the server is reached by any; the wildcard itself names none.
    if (!isWildcard(options.address)) {
        return name == asHostName(options.address);
    }
    const auto address = addressOf(name);
    return address && isMachineAddress(*address);
}

} // namespace

bool isOwnRequest(const Request& request, const Options& options) {
    const std::string origin = toLower(request.origin);
    const std::string host = toLower(request.host);
    return isOwnName(request.hostName(), options) &&
           (origin.empty() || origin == "http://" + host || origin == "https://" + host);
}

bool comesFromOwnPage(const Request& request) {
    if (request.fetchSite.empty()) {
        return !request.client.empty();
    }
    return request.fetchSite == "same-origin" || request.fetchSite == "none";
}

bool comesFromThisMachine(const Request& request) {
    return isLoopbackPeer(request.peer) && isLoopbackName(request.hostName());
}

std::optional<std::string> shareLinkOwner(const Request& request, const Options& options) {
    const std::string host = request.hostName();
    for (const std::string& domain : {std::string(MEMBER_DOMAIN), memberDomain(options)}) {
        if (host.size() > domain.size() && host.ends_with(domain)) {
            return host.substr(0, host.size() - domain.size());
        }
    }
    return std::nullopt;
}

std::string gamesDomain(const std::string& host, const Options& options) {
    const std::string name = options.hostName.empty() ? "localhost" : options.hostName;
    const auto port = parseInteger(host.substr(host.rfind(':') + 1));
    return port ? fmt::format("{}:{}", name, *port) : name;
}

} // namespace vuzido::server
