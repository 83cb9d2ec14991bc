// The figures that are taken from the real programs, each in a process of its own.

#include "Figures.h"
#include "Measuring.h"

#include "platform/runtime/Handle.h"
#include "platform/runtime/Strings.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vuzido::bench {

namespace {

constexpr int LAUNCHES = 7;
/// A program that never says what it should must not hold the run for ever.
constexpr char PATIENCE[] = "120s";
constexpr char HOME_OPENS[] = "Home is open";

/// A running program, whose output and error output can be read. It is ended with this object.
class Child final {
public:
    explicit Child(std::vector<std::string> command) : _name(command.front()) {
        command.insert(command.begin(), {"timeout", PATIENCE});
        std::vector<char*> arguments;
        for (std::string& word : command) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        _output.reset(fdopen(ends[0], "r"));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int problem = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (problem != 0) {
            throw std::runtime_error("cannot start " + _name);
        }
    }

    ~Child() {
        if (_id != 0) {
            end();
        }
    }

    /// Asks the program to end as a closed window would, and waits until it has.
    void end() {
        kill(_id, SIGTERM);
        waitpid(std::exchange(_id, 0), nullptr, 0);
    }

    /// What follows `marker` on the next line that holds it.
    std::string readAfter(std::string_view marker) {
        std::string said;
        for (std::array<char, 4096> buffer{}; std::fgets(buffer.data(), buffer.size(), _output.get());) {
            const std::string_view line = buffer.data();
            if (const std::size_t at = line.find(marker); at != std::string_view::npos) {
                return std::string(trim(line.substr(at + marker.size())));
            }
            note("{}", trim(line));
            said += line;
        }
        throw std::runtime_error(fmt::format("{} ended too soon:\n{}", _name, said));
    }

private:
    std::string _name;
    pid_t _id = 0;
    Handle<std::FILE, std::fclose> _output;
};

} // namespace

/// Each launch is a first start, which also founds the server's database. Only a development build says when the
/// page opens; it does all that a release build does. The game is then asked to quit at once, while it still sends
/// the atlases of the next screens to the GPU.
Launches measureLaunches() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> launches;
    std::vector<double> quits;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        const TemporaryFolder data;
        const auto start = Clock::now();
        Child game({VUZIDO_BIN_DIR "/vuzido", "--dev", "--data", data.path()});
        game.readAfter(HOME_OPENS);
        launches.push_back(msSince(start));
        const auto quit = Clock::now();
        game.end();
        quits.push_back(msSince(quit));
        note("launch: {:.0f} ms, quit: {:.0f} ms", launches.back(), quits.back());
    }
    return {.toHomeMs = median(launches), .quitMs = median(quits)};
}

double measureFirstLoadMegabytes() {
    const TemporaryFolder data;
    const std::string program = VUZIDO_BIN_DIR "/vuzido-server";
    Child server({program, "--port", "0", "--data", data.path()});
    const std::string address = server.readAfter("Serving Vuzido Gallant at ");
    Child browser({"node", VUZIDO_BENCH_DIR "/first-load.mjs", address, HOME_OPENS});
    return std::stod(browser.readAfter("Bytes in all: ")) / BYTES_PER_MEGABYTE;
}

} // namespace vuzido::bench
