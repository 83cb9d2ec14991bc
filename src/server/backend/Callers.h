/// Whom the server answers. Any page that the player opens can make the browser send requests here, and a foreign
/// domain can even be pointed at this machine. Such a request gives itself away by its Host, by its Origin, by what
/// the browser says of the page that sent it, or, where the browser says nothing, by the header that it lacks.
#pragma once

#include "server/backend/Options.h"
#include "server/support/Http.h"

#include <optional>
#include <string_view>

namespace vuzido::server {

/// A share link is http://<user name>.localhost:<port>, which browsers resolve to this machine by themselves, or the
/// user name under the name given with --host-name.
inline constexpr std::string_view MEMBER_DOMAIN = ".localhost";

/// Whether the request names this server by one of its own names, and no page elsewhere sent it. Every request must.
bool isOwnRequest(const Request& request, const Options& options);

/// Whether it was sent by a program or by one of this server's pages: what the protocol and the scripts ask. A link
/// or a picture on a foreign page sends no Origin, but the browser tells of it all the same; and where it does not
/// (over plain HTTP to a name other than localhost), only this server's own programs and pages send `client`.
bool comesFromOwnPage(const Request& request);

/// Whether it comes from this machine, by one of the names of its loopback: what the scripts that write files ask.
bool comesFromThisMachine(const Request& request);

/// The user name whose share link the request opens, if its Host is one.
std::optional<std::string> shareLinkOwner(const Request& request, const Options& options);

/// The site of the games and of the share links under the port that `host` names: localhost, or the name given with
/// --host-name.
std::string gamesDomain(const std::string& host, const Options& options);

} // namespace vuzido::server
