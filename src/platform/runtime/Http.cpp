/*
 * Keeps the pending requests in one service and answers them on the clock's input signal. The
 * host's callback only stores a response; deliver() later passes it on, or a failure once the
 * deadline is over. Finished and cancelled requests leave the list together at the end of a
 * delivery.
 */
#include "platform/runtime/Http.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

struct Request final : Bond {
    using Bond::Bond;

    HttpClient::Completion onDone;
    std::unique_ptr<HttpTransfer> transfer;
    std::optional<HttpResponse> response;
    double deadline = 0;
};

/// Hands answers over on the clock, so that they reach the game between its other events and never in their midst.
class Requests final : public Owner {
public:
    Requests() {
        Runtime::current().clock().input.connect(*this, [this] { deliver(); });
    }

    Binding start(const Owner& owner, const HttpRequest& wanted, HttpClient::Completion onDone) {
        const auto request = _pending.emplace_back(std::make_shared<Request>(owner));
        request->onDone = std::move(onDone);
        // The deadline is in game time, so it does not draw nearer while the clock stands still.
        request->deadline = gameTime() + wanted.timeoutMs;
        request->transfer = host().http().send(
            wanted, [&response = request->response](HttpResponse answer) { response = std::move(answer); });
        return Binding(request);
    }

private:
    void deliver() {
        // A callback may call fetch() and so grow the list. The index survives that where an
        // iterator would not, and the fixed count leaves new requests for the next delivery.
        for (std::size_t i = 0, count = _pending.size(); i < count; ++i) {
            Request& request = *_pending[i];
            // A response that has already arrived wins, even after the deadline.
            if (!request.response && gameTime() >= request.deadline) {
                request.response = HttpResponse::failure("no answer in time");
            }
            if (request.response && request.holds()) {
                // Cut before the callback runs, so that the request counts as finished and cannot
                // be answered twice.
                request.cut();
                request.transfer.reset();
                request.onDone(std::move(*request.response));
            }
        }
        std::erase_if(_pending, [](const auto& request) { return !request->holds(); });
    }

    std::vector<std::shared_ptr<Request>> _pending;
};

} // namespace

Binding fetch(const Owner& owner, const HttpRequest& request, HttpClient::Completion onDone) {
    return Runtime::service<Requests>().start(owner, request, std::move(onDone));
}

} // namespace vuzido
