// The figures that are taken from the real programs, each in a process of its own.

#include "Figures.h"
#include "Measuring.h"

#include "platform/runtime/Handle.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/HttpClient.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/ranges.h>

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

/// How many of each request are timed, alone and beside a load.
constexpr int REQUESTS = 21;
constexpr int SLOW_CLIENTS = 1000;
/// Within the server's bound for one address.
constexpr int SLOW_CLIENTS_PER_ADDRESS = 50;
constexpr int LOGINS_AT_ONCE = 200;
constexpr int LOGIN_BURSTS = 21;

/// A connection to the server on loopback, from an address of 127.0.0.0/8 that stands for one client.
class Connection final {
public:
    Connection(int port, const std::string& from, bool blocking = true)
        : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot open a socket: " + std::string(std::strerror(errno)));
        }
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
            throw std::runtime_error("cannot reach the server: " + std::string(std::strerror(errno)));
        }
    }
    ~Connection() { close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False once the server has closed the connection.
    bool send(std::string_view text) {
        return ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// All that the server sends until it closes the connection.
    std::string readAll() {
        std::string answer;
        char buffer[4096];
        pollfd ready{.fd = _socket, .events = POLLIN};
        while (poll(&ready, 1, 60'000) == 1) {
            const ssize_t length = read(_socket, buffer, sizeof buffer);
            if (length <= 0) {
                return answer;
            }
            answer.append(buffer, length);
        }
        throw std::runtime_error("the server did not answer within a minute");
    }

private:
    int _socket;
};

/// The vuzido-server of this build, with a new database, spoken to over loopback.
class ServerUnderLoad final {
public:
    ServerUnderLoad() : _server({VUZIDO_BIN_DIR "/vuzido-server", "--port", "0", "--data", _data.path()}) {
        const std::string notice = _server.readAfter("use the password ");
        _password = notice.substr(0, notice.find(' '));
        const std::string address = _server.readAfter("Serving Vuzido Gallant at ");
        _host = address.substr(7, address.size() - 8);
        _port = std::stoi(_host.substr(_host.rfind(':') + 1));
        const std::string answer = ask(request("fginit2=login&Username=gallant&Password=" + _password));
        const size_t sid = answer.find("\"sid\":\"");
        if (sid == std::string::npos) {
            throw std::runtime_error("the founder cannot log in: " + answer);
        }
        _sid = answer.substr(sid + 7, answer.find('"', sid + 7) - sid - 7);
        ask(request("fginit2=register&RefID=1&Email=bob%40example.org&Firstname=Bob&Lastname=Baker&Password=pw"));
    }

    int port() const { return _port; }

    std::string request(const std::string& query, const std::string& body = {}) const {
        const std::string target = "/api/?GameID=" VUZIDO_GAME_ID "&" + query;
        if (body.empty()) {
            return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n{}: bench\r\n\r\n", target, _host,
                               CLIENT_HEADER);
        }
        return fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n{}: bench\r\nContent-Type: "
                           "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                           target, _host, CLIENT_HEADER, body.size(), body);
    }
    std::string version() const { return request("fginit2=getversion"); }
    std::string save() const {
        return request("fginit2=savedata&sid=" + _sid, "MembersProfile=%3Cplayer%20level%3D%227%22%2F%3E");
    }
    /// Another member's, whose sessions cannot crowd out the founder's.
    std::string login() const { return request("fginit2=login&Username=bob&Password=pw"); }

    std::string ask(const std::string& request, const std::string& from = "127.0.0.1") const {
        Connection connection(_port, from);
        connection.send(request);
        return connection.readAll();
    }

    /// The time from connecting to the whole answer, which must be a protocol's answer.
    double timeMs(const std::string& request) const {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = ask(request);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!answer.starts_with("HTTP/1.1 200") || answer.find("\"error\"") != std::string::npos) {
            throw std::runtime_error("the server refused a timed request: " + answer);
        }
        return ms;
    }

    double medianAloneMs(const std::string& request) const {
        std::vector<double> samples;
        for (int i = 0; i < REQUESTS; ++i) {
            samples.push_back(timeMs(request));
        }
        return median(samples);
    }

private:
    TemporaryFolder _data;
    Child _server;
    std::string _password;
    std::string _host;
    int _port = 0;
    std::string _sid;
};

void allowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Clients that keep a request's head coming a byte at a time, each from one of a few addresses. One that the server
/// lets go for being late is replaced at once, so that as many stay open.
class Tricklers final {
public:
    explicit Tricklers(const ServerUnderLoad& server) : _server(server) {
        allowManyFiles();
        for (int i = 0; i < SLOW_CLIENTS; ++i) {
            _clients.push_back(open(i));
        }
        // Until then, a connection that loopback has not yet set up would count as one that the server let go.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _thread = std::jthread([this](const std::stop_token& stop) { trickle(stop); });
    }

private:
    std::unique_ptr<Connection> open(int index) const {
        return std::make_unique<Connection>(_server.port(),
                                            fmt::format("127.0.1.{}", 1 + index / SLOW_CLIENTS_PER_ADDRESS), false);
    }

    void trickle(const std::stop_token& stop) {
        const std::string head = _server.version();
        for (size_t sent = 0; !stop.stop_requested(); ++sent) {
            for (size_t i = 0; i < _clients.size(); ++i) {
                if (!_clients[i]->send(head.substr(sent % (head.size() - 4), 1))) {
                    _clients[i] = open(static_cast<int>(i));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const ServerUnderLoad& _server;
    std::vector<std::unique_ptr<Connection>> _clients;
    std::jthread _thread;
};

ServerLoad& serverLoad() {
    static ServerLoad load = [] {
        ServerUnderLoad server;
        ServerLoad figures;
        const double versionAlone = server.medianAloneMs(server.version());
        const double saveAlone = server.medianAloneMs(server.save());
        note("alone: getversion {:.1f} ms, a save {:.1f} ms", versionAlone, saveAlone);

        {
            const Tricklers slow(server);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::vector<double> versions;
            std::vector<double> saves;
            for (int i = 0; i < REQUESTS; ++i) {
                versions.push_back(server.timeMs(server.version()));
                saves.push_back(server.timeMs(server.save()));
            }
            note("beside {} trickling connections: getversion {:.1f} ms ({:.1f} ms at worst), a save {:.1f} ms ({:.1f} "
                 "ms)",
                 SLOW_CLIENTS, median(versions), std::ranges::max(versions), median(saves), std::ranges::max(saves));
            figures.versionBesideSlowClientsMs = median(versions) - versionAlone;
            figures.saveBesideSlowClientsMs = median(saves) - saveAlone;
        }

        // Each save beside a burst follows one alone, so that both meet the same machine.
        // Each login comes from an address of its own, as from players of their own: the server takes many tries at
        // once from one address for guessing.
        std::vector<double> alone;
        std::vector<double> saves;
        std::vector<int> refused;
        for (int burst = 0; burst < LOGIN_BURSTS; ++burst) {
            alone.push_back(server.timeMs(server.save()));
            std::vector<std::unique_ptr<Connection>> logins;
            for (int i = 0; i < LOGINS_AT_ONCE; ++i) {
                logins.push_back(std::make_unique<Connection>(server.port(), fmt::format("127.0.2.{}", 1 + i)));
                logins.back()->send(server.login());
            }
            saves.push_back(server.timeMs(server.save()));
            refused.push_back(0);
            for (const auto& login : logins) {
                refused.back() += login->readAll().find("\"sid\"") == std::string::npos ? 1 : 0;
            }
        }
        note("beside {} logins at once: a save {:.1f} ms ({:.1f} ms at worst), and between them {:.1f} ms ({:.1f} ms)",
             LOGINS_AT_ONCE, median(saves), std::ranges::max(saves), median(alone), std::ranges::max(alone));
        note("logins refused in a burst of {}: {}", LOGINS_AT_ONCE, fmt::join(refused, " "));
        figures.saveBesideLoginsMs = median(saves) - median(alone);
        figures.loginsRefusedInBurst = std::ranges::max(refused);
        return figures;
    }();
    return load;
}

} // namespace

double measureVersionBesideSlowClientsMs() {
    return serverLoad().versionBesideSlowClientsMs;
}

double measureSaveBesideSlowClientsMs() {
    return serverLoad().saveBesideSlowClientsMs;
}

double measureSaveBesideLoginsMs() {
    return serverLoad().saveBesideLoginsMs;
}

double measureLoginsRefusedInBurst() {
    return serverLoad().loginsRefusedInBurst;
}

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
