/// Hands addresses to the desktop's opener program, and watches each run to its end.
///
///     Opener opener;                              // xdg-open, from the PATH
///     opener.open(address, [] { tellThePlayer(); });
///     opener.poll();                              // once a turn of the main loop
///
/// The program is spawned, which runs none of the game's code in the child: by now the game has threads, and a child
/// forked beside them may inherit a lock that nobody will let go. An opener that cannot start, or that ends in failure
/// (xdg-open does when the machine has no browser), runs its failure callback. Each is reaped by the first poll() after
/// it ends, so none lingers as a zombie until the next link.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vuzido {

class Opener final {
public:
    explicit Opener(std::string program = "xdg-open") : _program(std::move(program)) {}
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;
    /// Reaps those that have ended; the others run on by themselves.
    ~Opener();

    /// The child's process id; -1 when the program could not start, and then `onFailure` has run already.
    pid_t open(const std::string& address, std::function<void()> onFailure);
    /// Reaps every opener that has ended, and then runs the failure callbacks of those that failed.
    void poll();

private:
    struct Child {
        pid_t id;
        std::function<void()> onFailure;
    };

    std::string _program;
    std::vector<Child> _children;
};

} // namespace vuzido
