/*
 * Writes event lines, at most one per kind in each quiet span, and counts the rest for the next
 * line.
 */
#include "server/support/Notices.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace vuzido::server {

Notices::Notices(std::function<void(const std::string&)> write, std::function<Clock::time_point()> now)
    : _write(std::move(write)), _now(std::move(now)) {}

Notices& Notices::server() {
    // Never destroyed: a job that a shutdown left running may still write a line while the process exits.
    static Notices& notices =
        *new Notices([](const std::string& line) { std::fputs(line.c_str(), stderr); }, Clock::now);
    return notices;
}

void Notices::note(Notice kind, std::string_view what) {
    std::string line;
    {
        const std::lock_guard lock(_mutex);
        Kind& known = _kinds.at(static_cast<size_t>(kind));
        const Clock::time_point now = _now();
        // Events of one kind at 0, 3, 9 and 10 seconds give two lines: the first, and at 10 the
        // last, which reports 2 more. Suppressed events do not move `last`, so a steady stream
        // still gets its line.
        if (known.written && now - known.last < QUIET) {
            ++known.left;
            return;
        }
        line = known.left == 0 ? fmt::format("vuzido-server: {}\n", what)
                               : fmt::format("vuzido-server: {} ({} more like it since the last line)\n", what,
                                             std::exchange(known.left, 0));
        known.last = now;
        known.written = true;
    }
    // Written after the lock is released, so a slow output does not hold up threads that only need
    // to count.
    _write(line);
}

} // namespace vuzido::server
