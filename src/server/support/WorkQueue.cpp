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
    {
        const std::lock_guard lock(_mutex);
        if (_closing || _jobs.size() + _running >= _room) {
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
        run(job);
        lock.lock();
        --_running;
    }
}

} // namespace vuzido::server
