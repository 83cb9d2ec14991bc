/// HTTP/1.1 on a socket. One thread waits on every connection at once, so that a slow or idle client costs only its
/// socket; the backend's work runs on workers of its own, which never wait for a client.
///
///     Transport transport("127.0.0.1", 0, {});  // bound and listening, answering nothing yet
///     transport.serve(backend);                  // until the object goes
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace vuzido::server {

class Backend;

/// What a client may cost the server before it is let go.
struct ConnectionLimits {
    /// Waiting for a request's first byte, and so how long a kept-alive connection stays open unused. It costs only a
    /// socket, and a client that reuses a connection just as the server closes it sees a failure: so this is long.
    std::chrono::milliseconds idle{60'000};
    /// From a request's first byte until its head has arrived, however steadily it trickles in.
    std::chrono::milliseconds head{10'000};
    /// A body may take this long, and a second longer for every `bodyRate` bytes of it that have arrived: a large
    /// body that keeps coming is read whole on a slow line, and one that stalls is cut.
    std::chrono::milliseconds body{10'000};
    size_t bodyRate = 4096;
    /// Sending a response to a client that reads it slowly.
    std::chrono::milliseconds response{60'000};
    /// The connections that one address may hold open at once. A new one beyond takes the place of the one that has
    /// waited longest for a request, or else of the one longest at its request or response, and is closed when every
    /// request of the address is with the backend.
    size_t perAddress = 64;
    /// The bytes of all the request bodies held at once, whether still arriving or with the backend. A body that
    /// finds no room is refused with status 503.
    size_t bodies = 32 * 1024 * 1024;
    /// How long a shutdown waits for the responses under way.
    std::chrono::milliseconds closing{200};
};

class Transport final {
public:
    /// A request's head may be this long, so that a field too long for the backend meets the backend's refusal.
    static constexpr size_t HEAD_BYTES = 80 * 1024;
    /// Room for the largest thing posted: the levels document, percent-encoded.
    static constexpr size_t BODY_BYTES = 8 * 1024 * 1024;

    /// Listens on `address` (a name or a number) and `port`, zero for any free one. Throws one readable line when it
    /// cannot.
    Transport(const std::string& address, int port, const ConnectionLimits& limits);
    /// Stops, and waits for the backend's jobs that still run.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    int port() const { return _port; }

    /// Starts answering with `backend`, which must outlive the object.
    void serve(Backend& backend);
    /// Stops taking connections, gives the responses under way until `ConnectionLimits::closing`, and closes every
    /// connection. A job that the backend has begun may still run: its answer is dropped.
    void stop();

    struct State;

private:
    std::unique_ptr<State> _state;
    int _port = 0;
};

} // namespace vuzido::server
