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
#include <fstream>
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

    /// The program itself, which `timeout` started.
    pid_t program() const {
        std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", _id));
        pid_t id = 0;
        if (!(children >> id)) {
            throw std::runtime_error(_name + " is not running");
        }
        return id;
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
    /// A `window` of some bytes keeps the client from taking in more of an answer than that.
    Connection(int port, const std::string& from, bool blocking = true, int window = 0)
        : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0)) {
        if (window > 0) {
            setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        }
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

    /// Whether the server has closed the connection, without waiting.
    bool closed() const {
        pollfd ready{.fd = _socket, .events = POLLIN};
        char byte = 0;
        return poll(&ready, 1, 0) == 1 && recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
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
    pid_t program() const { return _server.program(); }
    const std::string& sid() const { return _sid; }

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
    std::string fetch(const std::string& path) const {
        return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", path, _host);
    }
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

namespace {

/// Bodies as long as the server takes, more at once than it holds, from a few addresses.
constexpr int LONG_BODIES = 48;
/// The server's bound on a body.
constexpr size_t LONGEST_BODY = 8 * 1024 * 1024;
constexpr int LONG_BODY_ADDRESSES = 3;
constexpr char LARGE_FILE[] = "/atlas/game/HD/game.png";
constexpr int FILE_READERS = 300;
/// What a client that never reads takes in of an answer, in bytes.
constexpr int SMALL_WINDOW = 4096;
/// Within the server's bound for one address.
constexpr int FILE_READERS_PER_ADDRESS = 60;
/// A page's connections from the player's own address, beyond the server's bound for one address.
constexpr int PAGE_CONNECTIONS = 100;
constexpr size_t SLOW_SAVE_BYTES = 250'000;
constexpr size_t SLOW_SAVE_RATE = 25'000;
constexpr int SLOW_SAVE_PIECES_A_SECOND = 10;

/// A line of /proc/ID/status, such as the resident memory ("VmRSS") or its peak ("VmHWM"), in bytes.
double statusBytes(pid_t program, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", program));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) * 1024;
        }
    }
    throw std::runtime_error(fmt::format("the server's {} is not known", field));
}

/// From here on, the peak is the resident memory's highest since now.
void restartPeak(pid_t program) {
    std::ofstream(fmt::format("/proc/{}/clear_refs", program)) << "5";
}

/// A page that keeps many connections open from the player's own address, as it can under many names of loopback: each
/// fetches the large file and reads none of it, and another takes the place of each that the server closes.
class Crowd final {
public:
    explicit Crowd(const ServerUnderLoad& server) : _server(server) {
        for (int i = 0; i < PAGE_CONNECTIONS; ++i) {
            _connections.push_back(open());
        }
        _thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (auto& connection : _connections) {
                    if (connection->closed()) {
                        connection = open();
                        ++_reopened;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }

    int reopened() const { return _reopened; }

private:
    std::unique_ptr<Connection> open() const {
        auto connection = std::make_unique<Connection>(_server.port(), "127.0.0.1", true, SMALL_WINDOW);
        connection->send(_server.fetch(LARGE_FILE));
        return connection;
    }

    const ServerUnderLoad& _server;
    std::vector<std::unique_ptr<Connection>> _connections;
    std::atomic<int> _reopened = 0;
    std::jthread _thread;
};

ServerMemory memoryBeside(const ServerUnderLoad& server) {
    const pid_t program = server.program();
    ServerMemory figures;

    // Each body but a byte as long as the server takes, with no room for most of them among the bodies held.
    const std::string profile(LONGEST_BODY - 1 - std::string_view("MembersProfile=").size(), 'p');
    const std::string post = server.request("fginit2=savedata&sid=" + server.sid(), "MembersProfile=" + profile);
    double before = statusBytes(program, "VmRSS");
    restartPeak(program);
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> senders;
        for (int i = 0; i < LONG_BODIES; ++i) {
            senders.emplace_back([&, i] {
                Connection connection(server.port(), fmt::format("127.0.0.{}", 1 + i % LONG_BODY_ADDRESSES));
                connection.send(post);
                refused += connection.readAll().starts_with("HTTP/1.1 503") ? 1 : 0;
            });
        }
    }
    figures.bodiesGrowthMb = (statusBytes(program, "VmHWM") - before) / BYTES_PER_MEGABYTE;
    note("{} bodies of 8 MiB at once: {} refused as too many, the server's memory {:.1f} MB more at its peak and "
         "{:.1f} MB more after",
         LONG_BODIES, refused.load(), figures.bodiesGrowthMb,
         (statusBytes(program, "VmRSS") - before) / BYTES_PER_MEGABYTE);

    // Clients that take in no more than a few bytes of the file each.
    before = statusBytes(program, "VmRSS");
    restartPeak(program);
    {
        std::vector<std::unique_ptr<Connection>> readers;
        for (int i = 0; i < FILE_READERS; ++i) {
            readers.push_back(std::make_unique<Connection>(
                server.port(), fmt::format("127.0.3.{}", 1 + i / FILE_READERS_PER_ADDRESS), true, SMALL_WINDOW));
            readers.back()->send(server.fetch(LARGE_FILE));
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        figures.filesGrowthMb = (statusBytes(program, "VmHWM") - before) / BYTES_PER_MEGABYTE;
    }
    // The server sees them go as it next writes to them.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    figures.filesLeftMb = (statusBytes(program, "VmRSS") - before) / BYTES_PER_MEGABYTE;
    note("{} clients that never read {}: the server's memory {:.1f} MB more at its peak and {:.1f} MB more once "
         "they had gone",
         FILE_READERS, LARGE_FILE, figures.filesGrowthMb, figures.filesLeftMb);
    return figures;
}

double crowdedVersionMs(const ServerUnderLoad& server) {
    const Crowd crowd(server);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<double> versions;
    for (int i = 0; i < REQUESTS; ++i) {
        versions.push_back(server.timeMs(server.version()));
    }
    note("beside {} connections of a page from 127.0.0.1 that read nothing: getversion {:.1f} ms, {:.1f} ms at worst; "
         "the page opened {} again",
         PAGE_CONNECTIONS, median(versions), std::ranges::max(versions), crowd.reopened());
    return std::ranges::max(versions);
}

/// From the save's first byte until its whole answer.
double slowSaveMs(const ServerUnderLoad& server) {
    const std::string body =
        "MembersProfile=" + std::string(SLOW_SAVE_BYTES - std::string_view("MembersProfile=").size(), 'q');
    const std::string whole = server.request("fginit2=savedata&sid=" + server.sid(), body);
    const size_t piece = SLOW_SAVE_RATE / SLOW_SAVE_PIECES_A_SECOND;
    const auto start = std::chrono::steady_clock::now();
    Connection connection(server.port(), "127.0.0.1");
    connection.send(whole.substr(0, whole.size() - body.size()));
    for (size_t sent = 0; sent < body.size(); sent += piece) {
        std::this_thread::sleep_until(start +
                                      std::chrono::milliseconds(1000 / SLOW_SAVE_PIECES_A_SECOND) * (sent / piece));
        if (!connection.send(body.substr(sent, piece))) {
            throw std::runtime_error(fmt::format("the server cut the save after {} bytes", sent));
        }
    }
    const std::string answer = connection.readAll();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!answer.starts_with("HTTP/1.1 200") || answer.find("PrizeEntries") == std::string::npos) {
        throw std::runtime_error("the server did not keep the slow save: " + answer.substr(0, 200));
    }
    return ms;
}

struct ServerBounds {
    ServerMemory memory;
    double crowdedVersionMs = 0;
    double slowSaveMs = 0;
};

/// A server of its own, so that the memory that it holds is counted from its start.
const ServerBounds& serverBounds() {
    static const ServerBounds bounds = [] {
        const ServerUnderLoad server;
        ServerBounds figures;
        figures.memory = memoryBeside(server);
        figures.crowdedVersionMs = crowdedVersionMs(server);
        figures.slowSaveMs = slowSaveMs(server);
        return figures;
    }();
    return bounds;
}

} // namespace

ServerMemory measureServerMemory() {
    return serverBounds().memory;
}

double measureCrowdedVersionMs() {
    return serverBounds().crowdedVersionMs;
}

double measureSlowSaveMs() {
    return serverBounds().slowSaveMs;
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
