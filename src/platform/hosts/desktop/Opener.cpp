/*
 * Spawns one child for each address and keeps its id with its failure callback until waitpid()
 * says that it has ended.
 */
#include "platform/hosts/desktop/Opener.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vuzido {

Opener::~Opener() {
    for (const Child& child : _children) {
        waitpid(child.id, nullptr, WNOHANG);
    }
}

pid_t Opener::open(const std::string& address, std::function<void()> onFailure) {
    // posix_spawnp() takes its arguments as writable char pointers, hence the copies.
    std::string program = _program, target = address;
    std::array arguments{program.data(), target.data(), static_cast<char*>(nullptr)};
    pid_t child = -1;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        onFailure();
        return -1;
    }
    _children.push_back({child, std::move(onFailure)});
    return child;
}

void Opener::poll() {
    std::vector<std::function<void()>> failures;
    std::erase_if(_children, [&failures](Child& child) {
        int status = 0;
        const pid_t ended = waitpid(child.id, &status, WNOHANG);
        if (ended == 0) {
            return false;
        }
        // Exit code 0 is success; another code or death by a signal is failure. When waitpid()
        // itself fails, the child is dropped without a callback.
        if (ended == child.id && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            failures.push_back(std::move(child.onFailure));
        }
        return true;
    });
    // A callback may open another address.
    for (const std::function<void()>& failure : failures) {
        failure();
    }
}

} // namespace vuzido
