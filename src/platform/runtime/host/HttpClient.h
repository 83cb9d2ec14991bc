/// The host's side of a request. Game code calls fetch() in Http.h, which adds owners and the time-out.
#pragma once

#include "platform/runtime/Url.h"

#include <functional>
#include <memory>

namespace vuzido {

/// The header that the game and its tools send to their server. A page elsewhere can send it only after asking the
/// server's leave in a preflight, which the local server never grants; so a request without it, from a browser that
/// does not say which site sent it, may be a picture or a form on a foreign page.
inline constexpr char CLIENT_HEADER[] = "X-Vuzido-Client";

struct HttpRequest {
    /// http or https; or relative, for a file beside the game (percent-escapes are undone, the query ignored).
    std::string url;
    /// Makes the request a POST with this form as its body.
    std::optional<Form> form;
    /// Header fields to send besides those of the transport. In a browser they go only to the page's own site, since
    /// anywhere else they would cost a preflight that a server need not answer.
    Form headers;
    double timeoutMs = 60'000;
    /// A longer answer is a failure.
    std::size_t maxBytes = 32 << 20;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came.
    std::string body;
    std::string error;          ///< Why no answer came. Never holds the address, whose query may be secret.
    bool securityError = false; ///< The failure was a refusal: a bad certificate, a forbidden scheme.

    static HttpResponse failure(std::string why, bool security = false) { return {0, "", std::move(why), security}; }

    bool ok() const { return status >= 200 && status < 300; }
    /// What went wrong, for the log.
    std::string problem() const { return status == 0 ? error : "HTTP status " + std::to_string(status); }
};

/// A request under way. Destroying it cancels the request: its completion no longer runs.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// `onDone` runs at most once. It may run before send() returns, and the transfer may then be null.
    virtual std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Completion onDone) = 0;
};

} // namespace vuzido
