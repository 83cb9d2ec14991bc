#include "server/store/FailedLogins.h"

#include <algorithm>

namespace vuzido::server {

FailedLogins::Reservation::Reservation(Reservation&& other) noexcept
    : _logins(std::exchange(other._logins, nullptr)), _try(std::move(other._try)), _wait(other._wait) {}

FailedLogins::Reservation::~Reservation() {
    // A check that never ended, as when the hashing ran out of memory, says nothing of the password.
    if (_logins) {
        _logins->finish(_try, false, 0);
    }
}

void FailedLogins::Reservation::settle(bool right, std::int64_t now) {
    if (FailedLogins* logins = std::exchange(_logins, nullptr)) {
        logins->finish(_try, !right, now);
    }
}

FailedLogins::Reservation FailedLogins::reserve(Try attempt, std::int64_t now) {
    const std::lock_guard lock(_mutex);
    forget(now);
    const std::int64_t wait = std::max(this->wait(addressKey(attempt), ADDRESS_LIMIT, now),
                                       this->wait(targetKey(attempt), TARGET_LIMIT, now));
    if (wait > 0) {
        return {nullptr, std::move(attempt), wait};
    }
    for (const Key& key : {addressKey(attempt), targetKey(attempt)}) {
        ++_subjects[key].pending;
    }
    return {this, std::move(attempt), 0};
}

std::int64_t FailedLogins::wait(const Key& key, std::int64_t limit, std::int64_t now) const {
    const auto found = _subjects.find(key);
    if (found == _subjects.end()) {
        return 0;
    }
    const Subject& subject = found->second;
    const auto count = static_cast<std::int64_t>(subject.failures.size()) + subject.pending;
    if (count < limit) {
        return 0;
    }
    // Tries that are still being checked count as failures that have only just happened.
    const auto leaving = static_cast<size_t>(count - limit);
    return leaving < subject.failures.size() ? subject.failures[leaving] + WINDOW_SECONDS - now : WINDOW_SECONDS;
}

void FailedLogins::finish(const Try& attempt, bool failed, std::int64_t now) {
    const std::lock_guard lock(_mutex);
    for (const Key& key : {addressKey(attempt), targetKey(attempt)}) {
        Subject& subject = _subjects[key];
        --subject.pending;
        if (failed) {
            subject.failures.push_back(now);
            _failures.emplace_back(now, key);
        } else if (subject.pending == 0 && subject.failures.empty()) {
            _subjects.erase(key);
        }
    }
}

void FailedLogins::forget(std::int64_t now) {
    // Each subject's failures were added in the same order as these, so its oldest is the one met here.
    while (!_failures.empty() && _failures.front().first <= now - WINDOW_SECONDS) {
        const auto subject = _subjects.find(_failures.front().second);
        subject->second.failures.pop_front();
        if (subject->second.failures.empty() && subject->second.pending == 0) {
            _subjects.erase(subject);
        }
        _failures.pop_front();
    }
}

} // namespace vuzido::server
