/// The ways in which a request can go wrong, and a network that lets them happen.
#pragma once

#include "platform/hosts/headless/HeadlessServices.h"

#include <span>

namespace vuzido::soak {

/// Slow, but in time for any request.
inline constexpr double SLOW_MS = 9000;

struct Fault {
    enum Kind { Refused, Dropped, Delayed, Rubbish };

    const char* name;
    Kind kind;
    /// Makes the reply. The request reaches the server only if this calls `serve`.
    std::function<ScriptedHttp::Reply(const std::function<HttpResponse()>& serve)> reply;
    /// The game may take the reply for a sound one.
    bool passable = false;
    /// What happens on the server just before the request would reach it: a second writer, a session that ends.
    /// `send` puts another request to the server.
    std::function<void(const HttpRequest& request, const std::function<HttpResponse(const HttpRequest&)>& send)>
        meanwhile;
    /// Whether `meanwhile` happens once the reply is made, the request having reached the server or not, and before
    /// the reply comes back.
    bool afterwards = false;
};

std::span<const Fault> allFaults();

/// From now on `choose` is asked about every request; null lets it pass, after `latencyMs` if there is such a function.
void injectFaults(ScriptedHttp& http, const std::function<const Fault*(const HttpRequest&)>& choose = {},
                  const std::function<double()>& latencyMs = {});

/// The protocol's operation, or the name of the script or file.
std::string nameOf(const HttpRequest& request);

} // namespace vuzido::soak
