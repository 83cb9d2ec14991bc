/// Lines for whoever runs the server, on the error output. A crowd can cause the same event thousands of times a
/// second, so each kind has at most one line in a while, and the next line counts those that were left out:
///
///     Notices::server().note(Notice::Cut, "a request arrived too slowly");
///
/// A line never holds a request's query or body, which may hold a password or a session id.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace vuzido::server {

enum class Notice { Refused, Busy, Cut, Failed, DiskFull, Count };

class Notices final {
public:
    using Clock = std::chrono::steady_clock;
    /// Between two lines of one kind.
    static constexpr std::chrono::seconds QUIET{10};

    /// Writes each line to `write`; `now` tells the time.
    Notices(std::function<void(const std::string&)> write, std::function<Clock::time_point()> now);

    /// The server's own, which writes to the error output.
    static Notices& server();

    /// May be called from any thread.
    void note(Notice kind, std::string_view what);

private:
    struct Kind {
        Clock::time_point last;
        bool written = false;
        size_t left = 0;
    };

    const std::function<void(const std::string&)> _write;
    const std::function<Clock::time_point()> _now;
    std::mutex _mutex;
    std::array<Kind, static_cast<size_t>(Notice::Count)> _kinds{};
};

} // namespace vuzido::server
