/*
 * Forks a child process for each index, lets it write its games as raw bytes to a temporary file,
 * and reads them back once the child has ended. runInWorkers keeps up to the allowed number of
 * children running and holds back results that come early, so that the reports stay in order.
 */
#include "Workers.h"

#include "platform/runtime/Handle.h"

#include <cstdio>
#include <fmt/core.h>
#include <map>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vuzido::autoplay {

namespace {

static_assert(std::is_trivially_copyable_v<PlayedLevel>, "workers hand their games back as bytes");

struct Worker {
    std::size_t index = 0;
    /// A file and not a pipe, so that a worker never waits to be read.
    Handle<std::FILE, std::fclose> results;
};

[[noreturn]] void work(const Worker& worker, const std::function<Games(std::size_t)>& job) {
    try {
        const Games games = job(worker.index);
        std::fwrite(games.data(), sizeof(PlayedLevel), games.size(), worker.results.get());
        // _exit skips the buffers and destructors copied from the parent, whose pending output
        // would otherwise be printed twice. The results must therefore be flushed by hand.
        _exit(std::fflush(worker.results.get()) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "autoplay: {}\n", problem.what());
        _exit(EXIT_FAILURE);
    }
}

std::pair<pid_t, Worker> start(std::size_t index, const std::function<Games(std::size_t)>& job) {
    Worker worker{index, decltype(Worker::results)(std::tmpfile())};
    const pid_t id = worker.results ? fork() : -1;
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    }
    if (id == 0) {
        work(worker, job);
    }
    return {id, std::move(worker)};
}

Games collect(const Worker& worker) {
    Games games;
    // The file position is shared across the fork and stands behind the child's last byte.
    std::rewind(worker.results.get());
    for (PlayedLevel game; std::fread(&game, sizeof game, 1, worker.results.get()) == 1;) {
        games.push_back(game);
    }
    return games;
}

} // namespace

void runInWorkers(std::size_t count, std::size_t workers, const std::function<Games(std::size_t)>& job,
                  const std::function<void(std::size_t, const Games&)>& report) {
    std::map<pid_t, Worker> running;
    std::map<std::size_t, Games> finished;
    std::size_t started = 0;
    for (std::size_t reported = 0; reported < count; ++reported) {
        // Job 2 may end before job 0; its games then wait in finished until 0 and 1 are reported.
        while (!finished.contains(reported)) {
            while (started < count && running.size() < workers) {
                running.insert(start(started++, job));
            }
            int status = 0;
            const pid_t id = wait(&status);
            if (id < 0) {
                throw std::system_error(errno, std::generic_category(), "cannot wait for the workers");
            }
            if (const auto ended = running.extract(id)) {
                // The status is 0 only after a normal exit with success, so what a failed job had
                // already written is dropped.
                finished[ended.mapped().index] = status == 0 ? collect(ended.mapped()) : Games{};
            }
        }
        report(reported, finished.extract(reported).mapped());
    }
}

} // namespace vuzido::autoplay
