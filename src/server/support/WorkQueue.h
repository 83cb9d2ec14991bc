/// Threads of their own that run the work handed to them in turn, with room for a bounded number of waiting jobs:
///
///     WorkQueue hashing(4, 1000);
///     if (!hashing.offer([] { slowWork(); }, std::chrono::seconds(5))) {
///         // Full, or too busy to start it in time: say so at once rather than wait.
///     }
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vuzido::server {

class WorkQueue final {
public:
    /// Holds at most `threads` + `waiting` jobs, running or not: a job that an idle thread has yet to take counts as
    /// one that runs.
    WorkQueue(size_t threads, size_t waiting);
    /// Closes, and waits for the jobs that run.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// Takes the job unless as many wait already as the queue has room for. A job that throws is logged, and the
    /// queue goes on.
    bool offer(std::function<void()> job);
    /// As above, and only when the job would start within `patience`, by the time that jobs have taken of late.
    bool offer(std::function<void()> job, std::chrono::nanoseconds patience);
    /// Takes no more jobs, and drops those that wait: whoever waits for them is going too. Each thread ends with the
    /// job that it runs.
    void close();

private:
    static void run(const std::function<void()>& job);
    void serve();
    void noteTime(std::chrono::nanoseconds took);

    const size_t _room;
    /// Jobs that a thread has taken and not yet finished.
    size_t _running = 0;
    static constexpr size_t RECENT = 15;
    /// What the last jobs took, the newest at `_noted - 1`, and what one takes by them; zero until one has finished.
    std::array<std::chrono::nanoseconds, RECENT> _recent{};
    size_t _noted = 0;
    std::chrono::nanoseconds _typical{0};
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<std::function<void()>> _jobs;
    bool _closing = false;
    std::vector<std::jthread> _threads;
};

} // namespace vuzido::server
