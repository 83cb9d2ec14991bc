/*
 * Forks a child that runs one function with both outputs in a pipe, and lets the parent follow it.
 * read moves what arrives into _output, and firstLine and wait are loops over it. wait resets _id
 * and _pipe, so a later kill, also the destructor's, does nothing.
 */
#include "soak/Process.h"

#include <csignal>
#include <cstring>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace vuzido::soak {

namespace {

[[noreturn]] void runAsChild(int output, const std::function<int()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    int code = EXIT_FAILURE;
    try {
        code = work();
    } catch (const std::exception& problem) {
        fmt::print("{}\n", problem.what());
    }
    std::exit(code); // Not _exit: this is where the leak check runs.
}

} // namespace

Process::Process(const std::function<int()>& work) {
    // Text left in the stdio buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    int ends[2];
    if (pipe(ends) != 0 || (_id = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (_id == 0) {
        close(ends[0]);
        runAsChild(ends[1], work);
    }
    // While the parent held this end open, read would never see the end of the output.
    close(ends[1]);
    _pipe = ends[0];
}

bool Process::read() {
    char block[4096];
    const ssize_t count = ::read(_pipe, block, sizeof block);
    if (count > 0) {
        _output.append(block, static_cast<std::size_t>(count));
    }
    return count > 0;
}

std::string Process::firstLine() {
    while (_output.find('\n') == std::string::npos) {
        if (!read()) {
            throw std::runtime_error("a process ended without a word: " + wait());
        }
    }
    return _output.substr(0, _output.find('\n'));
}

std::string Process::wait() {
    // Emptied before waitpid, because a child that writes to a full pipe blocks and would never
    // exit.
    while (read()) {
    }
    close(std::exchange(_pipe, -1));
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "out of time" : strsignal(WTERMSIG(status));
    }
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("exit code {}", WEXITSTATUS(status));
}

void Process::kill() {
    if (_id > 0) {
        ::kill(_id, SIGKILL);
        wait();
    }
}

} // namespace vuzido::soak
