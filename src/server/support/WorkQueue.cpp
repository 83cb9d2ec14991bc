#include "server/support/WorkQueue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace vuzido::server {

WorkQueue::WorkQueue(size_t threads, size_t waiting) : _room(threads + std::min(waiting, SIZE_MAX - threads)) {
    for (size_t i = 0; i < threads; ++i) {
        _threads.emplace_back([this] { serve(); });
    }
}

WorkQueue::~WorkQueue() {
    close();
    _threads.clear();
}

void WorkQueue::close() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
        // A job's captures may take locks of their own when they go: not under this one.
        dropped.swap(_jobs);
    }
    _arrived.notify_all();
}

bool WorkQueue::offer(std::function<void()> job) {
    return offer(std::move(job), std::chrono::nanoseconds::max());
}

bool WorkQueue::offer(std::function<void()> job, std::chrono::nanoseconds patience) {
    {
        const std::lock_guard lock(_mutex);
        const size_t ahead = _jobs.size() + _running;
        // The threads take the jobs ahead a round at a time; with a thread free, this one starts at once.
        const auto rounds = static_cast<std::int64_t>(ahead / std::max<size_t>(_threads.size(), 1));
        if (_closing || ahead >= _room || (rounds > 0 && _typical > patience / rounds)) {
            return false;
        }
        _jobs.push_back(std::move(job));
    }
    _arrived.notify_one();
    return true;
}

/// A job that throws must not end its thread, which others wait on, nor the process.
void WorkQueue::run(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "A job failed: {}\n", failure.what());
    }
}

void WorkQueue::serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _arrived.wait(lock, [this] { return _closing || !_jobs.empty(); });
        if (_closing) {
            return;
        }
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_running;
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        run(job);
        const auto took =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
        lock.lock();
        --_running;
        noteTime(took);
    }
}

void WorkQueue::noteTime(std::chrono::nanoseconds took) {
    _recent[_noted++ % _recent.size()] = took;
    // The median of the last few, so that it follows a change in the machine's load within a burst, and a job held up
    // once, as by a slow disk, does not swing it.
    std::array<std::chrono::nanoseconds, RECENT> times = _recent;
    const auto end = times.begin() + static_cast<std::ptrdiff_t>(std::min(_noted, times.size()));
    // Of two in the middle, the quicker: the first jobs of a start, which are few, are slower than the rest.
    const auto middle = times.begin() + (end - times.begin() - 1) / 2;
    std::nth_element(times.begin(), middle, end);
    _typical = *middle;
}

} // namespace vuzido::server
