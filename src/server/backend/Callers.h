/// Whom the server answers. Any page that the player opens can make the browser send requests here, and a foreign
/// domain can even be pointed at this machine. Such a request gives itself away by its Host, by its Origin, or by what
/// the browser says of the page that sent it.
#pragma once

#include "server/backend/Options.h"
#include "server/support/Http.h"

#include <string_view>

namespace vuzido::server {

/// A share link is http://<user name>.localhost:<port>, which browsers resolve to this machine by themselves.
inline constexpr std::string_view MEMBER_DOMAIN = ".localhost";

/// Whether the request names this server by one of its own names, and no page elsewhere sent it. Every request must.
bool isOwnRequest(const Request& request, const Options& options);

/// Whether it was sent by a program or by one of this server's pages: what the protocol and the scripts ask. A link
/// or a picture on a foreign page sends no Origin, but the browser tells of it all the same.
bool comesFromOwnPage(const Request& request);

/// Whether it comes from this machine, by one of the names of its loopback: what the scripts that write files ask.
bool comesFromThisMachine(const Request& request);

} // namespace vuzido::server
