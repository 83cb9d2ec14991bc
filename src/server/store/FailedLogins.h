/// Wrong passwords of late, counted by the address that tried them, and by the member (or the unknown name) tried
/// from that address. A stranger who guesses thus shuts out only their own address, never the member who logs in
/// from elsewhere:
///
///     FailedLogins::Reservation attempt = failedLogins.reserve({.address = peer, .target = "member 12"}, now);
///     if (attempt.wait() > 0) {
///         // Refuse, without checking the password.
///     }
///     attempt.settle(verifyPassword(...), now);
///
/// A try counts from the moment it is reserved, so that tries at once cannot all pass the check before any of them has
/// failed. The counts live in memory only: a restart lifts every shut-out. Safe from any thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace vuzido::server {

class FailedLogins final {
public:
    /// This many failures within the window shut a subject out until the oldest of them leaves the window. An address
    /// may be shared by several players, so it is allowed more than one member from it.
    static constexpr std::int64_t TARGET_LIMIT = 10;
    static constexpr std::int64_t ADDRESS_LIMIT = 30;
    static constexpr std::int64_t WINDOW_SECONDS = 15 * 60;

    struct Try {
        std::string address;
        /// "member 12", or "name bob" for a name that nobody has.
        std::string target;
    };

    /// A try that counts as a failure until it is settled. One that is dropped unsettled counts as none.
    class Reservation final {
    public:
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&&) = delete;
        ~Reservation();

        /// Zero when the try is taken; else the seconds until it may be made, and nothing is counted.
        std::int64_t wait() const { return _wait; }
        void settle(bool right, std::int64_t now);

    private:
        friend FailedLogins;
        Reservation(FailedLogins* logins, Try attempt, std::int64_t wait)
            : _logins(logins), _try(std::move(attempt)), _wait(wait) {}

        /// Null once settled, and when nothing was reserved.
        FailedLogins* _logins;
        Try _try;
        std::int64_t _wait;
    };

    Reservation reserve(Try attempt, std::int64_t now);

private:
    /// Both subjects of a try: its address alone, and its target from that address.
    using Key = std::pair<std::string, std::string>;

    struct Subject {
        /// Within the window, oldest first.
        std::deque<std::int64_t> failures;
        std::int64_t pending = 0;
    };

    static Key addressKey(const Try& attempt) { return {"", attempt.address}; }
    static Key targetKey(const Try& attempt) { return {attempt.target, attempt.address}; }
    std::int64_t wait(const Key& key, std::int64_t limit, std::int64_t now) const;
    void finish(const Try& attempt, bool failed, std::int64_t now);
    /// Drops the failures that have left the window, and the subjects that are left with nothing.
    void forget(std::int64_t now);

    std::mutex _mutex;
    std::map<Key, Subject> _subjects;
    /// Every failure still kept, oldest first, by the subject that holds it: what `forget` goes through.
    std::deque<std::pair<std::int64_t, Key>> _failures;
};

} // namespace vuzido::server
