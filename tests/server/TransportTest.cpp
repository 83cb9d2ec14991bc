// The server on loopback, met by clients that are slow, silent, many, or guessing passwords.

#include "platform/runtime/Json.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/host/HttpClient.h"
#include "server/LocalServer.h"
#include "server/backend/Backend.h"
#include "server/store/Store.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

namespace vuzido {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// Long enough for any answer on a busy machine, and far shorter than the limits that a test leaves as they are.
constexpr std::chrono::milliseconds PATIENCE = 20s;

/// A client's end of one connection, from a loopback address of the test's choosing.
class Socket final {
public:
    Socket(int port, const std::string& from = "127.0.0.1") : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Socket() { close(_socket); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// False once the server has closed the connection.
    bool send(std::string_view text) { return ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

    /// Reads what arrives within `patience`, and tells whether the server closed the connection meanwhile.
    bool readUntilClosed(std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            if (!readSome(end)) {
                return true;
            }
        }
        return false;
    }

    /// One whole response, which must carry its length.
    std::string readResponse() {
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        size_t head = std::string::npos;
        while ((head = received.find("\r\n\r\n")) == std::string::npos && readSome(end)) {
        }
        const size_t length = received.find("Content-Length: ");
        const size_t size = length < head ? std::stoul(received.substr(length + 16)) : 0;
        while (received.size() < head + 4 + size && readSome(end)) {
        }
        std::string response = received.substr(0, head + 4 + size);
        received.erase(0, response.size());
        return response;
    }

    /// Whether something has arrived within `patience`.
    bool waitForAnswer(std::chrono::milliseconds patience) {
        pollfd ready{.fd = _socket, .events = POLLIN};
        return poll(&ready, 1, static_cast<int>(patience.count())) == 1;
    }

    int descriptor() const { return _socket; }

    std::string received;

private:
    /// False when the connection has ended.
    bool readSome(std::chrono::steady_clock::time_point end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!waitForAnswer(std::max(left, 0ms))) {
            return true;
        }
        char buffer[4096];
        const ssize_t length = read(_socket, buffer, sizeof buffer);
        received.append(buffer, std::max<ssize_t>(length, 0));
        return length > 0;
    }

    int _socket;
};

std::string body(const std::string& response) {
    return response.substr(std::min(response.find("\r\n\r\n") + 4, response.size()));
}

class Transport : public testing::Test {
protected:
    void start(const server::ConnectionLimits& limits = {}) {
        options.dataFolder = folder / "data";
        options.levelsFile = folder.write("levels.xml", "<data/>");
        options.throwaway = true;
        options.now = [this] { return clock.load(); };
        server.emplace(options, limits);
    }

    std::string request(const std::string& operation, Form query = {}, const std::string& connection = "close") {
        query.set("fginit2", operation);
        query.set("GameID", options.gameId);
        return "GET " + Url::withQuery("/api/", query) +
               " HTTP/1.1\r\nHost: localhost:" + std::to_string(server->port()) + "\r\nConnection: " + connection +
               "\r\n" + CLIENT_HEADER + ": test\r\n\r\n";
    }

    /// The head of a POST of `length` bytes to an operation, with whatever `head` adds to it.
    std::string post(const std::string& operation, size_t length, const std::string& head = "") {
        return "POST " + Url::withQuery("/api/", {{"fginit2", operation}, {"GameID", options.gameId}}) +
               " HTTP/1.1\r\nHost: localhost:" + std::to_string(server->port()) +
               "\r\nConnection: keep-alive\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               std::to_string(length) + "\r\n" + head + CLIENT_HEADER + ": test\r\n\r\n";
    }

    /// Returns once a login is being hashed, which `hashingThreads = 1` and `hashesWaiting = 0` show: another request
    /// for the hasher is then refused at once. The probe is a registration without a password, which takes the hasher
    /// only for the moment that it takes to refuse it, so that it all but never stands in the login's way.
    void waitUntilHashing() {
        for (int i = 1;; ++i) {
            const Json answer = ask("register", {{"RefID", "1"}, {"Email", "probe@example.org"}},
                                    "127.0.6." + std::to_string(i % 250 + 1));
            if (answer["error"].text().starts_with("Many players")) {
                return;
            }
        }
    }

    /// Bob's login, once it is being hashed. A probe may have held the hasher at the moment the login came and had it
    /// turned away; the login's refusal was then sent before the probe's own, so it is in already, and the login goes
    /// again.
    std::unique_ptr<Socket> hashingLogin() {
        while (true) {
            auto login = std::make_unique<Socket>(server->port());
            login->send(request("login", {{"Username", "bob"}, {"Password", "pw"}}));
            waitUntilHashing();
            if (!login->waitForAnswer(0ms)) {
                return login;
            }
        }
    }

    /// The answer to a request sent on a connection of its own.
    Json ask(const std::string& operation, const Form& query = {}, const std::string& from = "127.0.0.1") {
        Socket socket(server->port(), from);
        socket.send(request(operation, query));
        socket.readUntilClosed(PATIENCE);
        return Json::parse(body(socket.received)).value_or(Json());
    }

    void addMember(const std::string& email, const std::string& password) {
        const Json answer = *Json::parse(server->backend()
                                             .handle({.target = Url::withQuery("/api/", {{"fginit2", "register"},
                                                                                         {"GameID", options.gameId},
                                                                                         {"RefID", "1"},
                                                                                         {"Email", email},
                                                                                         {"Firstname", "Ann"},
                                                                                         {"Lastname", "Archer"},
                                                                                         {"Password", password}}),
                                                      .client = "test"})
                                             .body);
        ASSERT_TRUE(answer.has("sid")) << answer.dump();
    }

    /// A hold on the database, as another program may have, that keeps every request that needs it waiting.
    server::Database holdDatabase() const {
        server::Database holder(options.dataFolder + '/' + server::Store::FILE_NAME);
        holder.script("BEGIN IMMEDIATE");
        return holder;
    }

    TemporaryFolder folder;
    server::Options options;
    std::atomic<std::int64_t> clock = 1'700'000'000;
    std::optional<server::LocalServer> server;
};

TEST_F(Transport, ClientsThatSendSlowlyOrNothingHoldUpNoOtherRequest) {
    start({.idle = 10min, .head = 10min, .perAddress = 1000});
    const std::string half = request("getversion").substr(0, 30);
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<Socket>(server->port()));
        if (i % 2 == 0) {
            slow.back()->send(half);
        }
    }
    EXPECT_EQ(ask("getversion")["version"].text(), options.version);
}

TEST_F(Transport, AConnectionClosesWhenItsRequestNeverComes) {
    start({.idle = 500ms});
    const std::string whole = request("getversion", {}, "keep-alive");

    Socket silent(server->port());
    EXPECT_TRUE(silent.readUntilClosed(PATIENCE));
    EXPECT_EQ(silent.received, "");

    Socket keptAlive(server->port());
    keptAlive.send(whole);
    EXPECT_THAT(keptAlive.readResponse(), StartsWith("HTTP/1.1 200"));
    keptAlive.send(whole);
    EXPECT_THAT(keptAlive.readResponse(), StartsWith("HTTP/1.1 200")) << "the connection was kept for the next request";
    EXPECT_TRUE(keptAlive.readUntilClosed(PATIENCE));
    EXPECT_EQ(keptAlive.received, "");
}

TEST_F(Transport, AHeadMustArriveWithinItsDeadlineHoweverSteadilyItComes) {
    start({.idle = 10min, .head = 1s});
    const std::string whole = request("getversion", {}, "keep-alive");
    // A byte every 50 ms keeps the connection from ever being idle, but not the head from being late.
    Socket trickling(server->port());
    size_t sent = 0;
    while (sent < whole.size() && trickling.send(whole.substr(sent, 1)) && !trickling.readUntilClosed(50ms)) {
        ++sent;
    }
    EXPECT_LT(sent, whole.size());
    EXPECT_EQ(trickling.received, "");
}

TEST_F(Transport, ABodyIsReadForAsLongAsItKeepsComingAtTheLeastRate) {
    start({.idle = 10min, .head = 10min, .body = 500ms, .bodyRate = 1000});
    const std::string body = "a=" + std::string(2998, 'x');
    // Sends the body in pieces, one every 50 ms, and tells whether the connection was cut before it was whole.
    const auto cutSending = [&](Socket& socket, size_t piece) {
        socket.send(post("getversion", body.size()));
        for (size_t sent = 0; sent < body.size(); sent += piece) {
            if (!socket.send(body.substr(sent, piece)) || socket.readUntilClosed(50ms)) {
                return true;
            }
        }
        return false;
    };

    // 3,000 bytes a second, for a second: twice the first deadline, but ever ahead of the least rate.
    Socket steady(server->port());
    EXPECT_FALSE(cutSending(steady, 150));
    EXPECT_THAT(steady.readResponse(), StartsWith("HTTP/1.1 200"));

    // 200 bytes a second falls behind it.
    Socket stalling(server->port());
    EXPECT_TRUE(cutSending(stalling, 10));
    EXPECT_EQ(stalling.received, "");
}

TEST_F(Transport, TheBodiesHeldAtOnceHaveABudgetAndABodyBeyondItIsRefused) {
    start({.bodies = 1000});
    const std::string body(800, 'x');
    // Leave to send the body comes once its room is taken.
    Socket first(server->port());
    first.send(post("getversion", body.size(), "Expect: 100-continue\r\n"));
    EXPECT_THAT(first.readResponse(), StartsWith("HTTP/1.1 100"));
    first.send(body.substr(0, 100));

    Socket beyond(server->port());
    beyond.send(post("getversion", body.size()) + body);
    const std::string refusal = beyond.readResponse();
    EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(refusal, HasSubstr("Retry-After: 1"));

    first.send(body.substr(100));
    EXPECT_THAT(first.readResponse(), StartsWith("HTTP/1.1 200"));
    Socket after(server->port());
    after.send(post("getversion", body.size()) + body);
    EXPECT_THAT(after.readResponse(), StartsWith("HTTP/1.1 200")) << "the room came back with the answer";
}

TEST_F(Transport, AnAddressAtItsLimitLosesItsIdlestOrLongestBusyConnectionToANewOne) {
    start({.perAddress = 3});
    const std::string whole = request("getversion", {}, "keep-alive");
    const std::string half = whole.substr(0, 30);
    std::vector<std::unique_ptr<Socket>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<Socket>(server->port()));
    }
    // The second is busy with a request; the first has waited longest.
    held[1]->send(half);
    Socket fresh(server->port());
    fresh.send(whole);
    EXPECT_THAT(fresh.readResponse(), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held[0]->readUntilClosed(PATIENCE));
    EXPECT_EQ(held[0]->received, "");
    held[1]->send(whole.substr(half.size()));
    EXPECT_THAT(held[1]->readResponse(), StartsWith("HTTP/1.1 200"));

    // With none idle, the one longest at its request goes: a page can keep them all busy. Leave to send a body shows
    // that the server has the head.
    for (Socket* busy : {held[1].get(), held[2].get(), &fresh}) {
        busy->send(post("getversion", 10, "Expect: 100-continue\r\n"));
        EXPECT_THAT(busy->readResponse(), StartsWith("HTTP/1.1 100"));
    }
    Socket another(server->port());
    another.send(whole);
    EXPECT_THAT(another.readResponse(), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held[1]->readUntilClosed(PATIENCE));
    EXPECT_EQ(held[1]->received, "");
    fresh.send(std::string(10, 'x'));
    EXPECT_THAT(fresh.readResponse(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Transport, AConnectionClosedToMakeRoomStaysClosedWhateverItWasAt) {
    start({.perAddress = 2});
    const std::string whole = request("getversion", {}, "keep-alive");
    // Each new connection closes one that is at a request or a response, or has just finished one.
    std::vector<std::unique_ptr<Socket>> clients;
    for (int i = 0; i < 300; ++i) {
        for (const auto& client : clients) {
            client->send(whole);
        }
        clients.push_back(std::make_unique<Socket>(server->port()));
        clients.back()->send(whole);
        if (clients.size() > 3) {
            clients.erase(clients.begin());
        }
    }
    EXPECT_TRUE(ask("getversion", {}, "127.0.0.2").has("version"));
}

TEST_F(Transport, ANewConnectionIsClosedWhenEveryRequestOfItsAddressIsWithTheBackend) {
    options.hashingThreads = 1;
    options.hashesWaiting = 0;
    start({.perAddress = 1});
    std::unique_ptr<Socket> login;
    {
        const server::Database holder = holdDatabase();
        login = hashingLogin();
        Socket refused(server->port());
        EXPECT_TRUE(refused.readUntilClosed(PATIENCE));
        EXPECT_EQ(refused.received, "");
    }
    EXPECT_THAT(login->readResponse(), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(ask("getversion", {}, "127.0.0.2").has("version")) << "another address is let in";
}

TEST_F(Transport, AClientRefusedForAForeignNameKeepsNoConnection) {
    start();
    Socket foreign(server->port());
    foreign.send("GET / HTTP/1.1\r\nHost: evil.example\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_THAT(foreign.readResponse(), StartsWith("HTTP/1.1 403"));
    EXPECT_TRUE(foreign.readUntilClosed(PATIENCE));
}

TEST_F(Transport, EveryAnswerCarriesTheFramingHeaders) {
    start();
    const std::string host = "Host: localhost:" + std::to_string(server->port()) + "\r\n";
    const auto get = [&](const std::string& target, const std::string& more = "") {
        return "GET " + target + " HTTP/1.1\r\n" + host + more + "\r\n";
    };
    const std::string script = [&] {
        Socket socket(server->port());
        socket.send(get("/index.js"));
        return socket.readResponse();
    }();
    const size_t tag = script.find("ETag: ") + 6;
    const std::string etag = script.substr(tag, script.find("\r\n", tag) - tag);

    const std::pair<std::string, bool> answers[] = {
        {get("/"), true},
        {get("/index.js"), true},
        // A browser that revalidates a file takes the headers of the answer that it is not sent again.
        {get("/index.js", "If-None-Match: " + etag + "\r\n"), true},
        {get("/xml/levels.xml"), false},
        {get("/settings.json"), false},
        {request("getversion"), false},
        {get("/missing.html"), false},
        {get("/", "X-Long: " + std::string(100 * 1024, 'x') + "\r\n"), false},
        {"POST /api/ HTTP/1.1\r\n" + host + "Content-Length: 99999999\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: \x01\r\n\r\n", false},
        {"DELETE /api/ HTTP/1.1\r\n" + host + "\r\n", false},
        {"GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n", false},
    };
    for (const auto& [sent, runs] : answers) {
        Socket socket(server->port());
        socket.send(sent);
        const std::string answer = socket.readResponse();
        const std::string what = sent.substr(0, 40) + " -> " + answer.substr(0, 12);
        EXPECT_THAT(answer, HasSubstr("\r\nX-Frame-Options: SAMEORIGIN\r\n")) << what;
        EXPECT_THAT(answer, HasSubstr("\r\nX-Content-Type-Options: nosniff\r\n")) << what;
        EXPECT_THAT(answer, HasSubstr(runs ? "\r\nContent-Security-Policy: frame-ancestors 'self'\r\n"
                                           : "\r\nContent-Security-Policy: default-src 'none'; sandbox; "
                                             "frame-ancestors 'self'\r\n"))
            << what;
    }
}

TEST_F(Transport, ALoginBeyondTheHashingQueueIsRefusedAtOnce) {
    options.hashingThreads = 1;
    options.hashesWaiting = 1;
    // Only the queue's room refuses here: a busy machine's slow hashes must not make the wait look too long.
    options.hashingPatience = std::chrono::hours(1);
    start();
    addMember("bob@example.org", "pw");
    // A hash of 125 passes, which takes about a second to check against any password.
    server::Database(options.dataFolder + '/' + server::Store::FILE_NAME)
        .run("UPDATE members SET password_hash = ? WHERE username = 'bob'",
             {"$argon2id$v=19$m=19456,t=125,p=1$c2xvdy1sb2dpbi1zYWx0IQ$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});

    // One hashes, one waits for its turn, and the third finds no room.
    std::vector<std::unique_ptr<Socket>> logins;
    for (int i = 0; i < 3; ++i) {
        logins.push_back(std::make_unique<Socket>(server->port()));
        logins.back()->send(request("login", {{"Username", "bob"}, {"Password", "pw"}}));
    }
    std::vector<std::string> answers;
    for (const auto& login : logins) {
        login->readUntilClosed(PATIENCE);
        answers.push_back(Json::parse(body(login->received)).value()["error"].text());
    }
    EXPECT_THAT(answers, testing::UnorderedElementsAre("Many players are\nlogging in.\nPlease try again.",
                                                       "Wrong username\nor password", "Wrong username\nor password"));
    EXPECT_TRUE(ask("getversion").has("version"));
}

TEST_F(Transport, AShutdownAnswersTheRequestsUnderWayWithinItsDeadlineAndWaitsForNoIdleClient) {
    options.hashingThreads = 1;
    options.hashesWaiting = 0;
    for (const bool inTime : {true, false}) {
        std::filesystem::remove_all(folder / "data");
        start({.idle = 10min, .closing = inTime ? PATIENCE : 100ms});
        addMember("bob@example.org", "pw");
        server::Database(options.dataFolder + '/' + server::Store::FILE_NAME)
            .run("UPDATE members SET password_hash = ? WHERE username = 'bob'",
                 {"$argon2id$v=19$m=19456,t=125,p=1$c2xvdy1sb2dpbi1zYWx0IQ$"
                  "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});
        Socket silent(server->port());
        // The hash takes about a second.
        const std::unique_ptr<Socket> login = hashingLogin();

        server.reset();
        EXPECT_TRUE(silent.readUntilClosed(PATIENCE));
        EXPECT_TRUE(login->readUntilClosed(PATIENCE));
        if (inTime) {
            EXPECT_THAT(body(login->received), HasSubstr("Wrong username"));
        } else {
            EXPECT_EQ(login->received, "") << "a shutdown waits for no response beyond its deadline";
        }
    }
}

TEST_F(Transport, AShutdownWaitsForNoJobThatIsStuckAndTheJobGoesOnWithAllItUses) {
    options.hashingThreads = 1;
    options.hashesWaiting = 0;
    start({.closing = 100ms});
    addMember("bob@example.org", "pw");
    server::Database holder = holdDatabase();
    const auto sessions = [&] { return holder.row("SELECT COUNT(*) FROM sessions")->integer(0); };
    const std::int64_t before = sessions();
    // The login has its turn at hashing, and waits there for the database, which the busy timeout gives 5 seconds.
    const std::unique_ptr<Socket> login = hashingLogin();

    const auto stopping = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
    EXPECT_TRUE(login->readUntilClosed(PATIENCE));

    // Once the database is free, the login that the shutdown left is kept.
    holder.script("COMMIT");
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    while (sessions() == before && std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
    }
    EXPECT_EQ(sessions(), before + 1) << login->received;
}

TEST_F(Transport, ARequestBeyondTheWorkersAndThoseWaitingIsRefusedAtOnce) {
    start();
    constexpr size_t ROOM = 16 + 256;
    constexpr size_t BEYOND = 8;
    server::Database holder = holdDatabase();
    std::vector<std::unique_ptr<Socket>> clients;
    for (size_t i = 0; i < ROOM + BEYOND; ++i) {
        clients.push_back(std::make_unique<Socket>(server->port(), "127.0.7." + std::to_string(1 + i / 60)));
        clients.back()->send(request("getversion"));
    }

    // Those beyond the room are answered while the others wait for the database.
    std::set<size_t> refused;
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    while (refused.size() < BEYOND && std::chrono::steady_clock::now() < end) {
        std::vector<pollfd> waiting;
        for (const auto& client : clients) {
            waiting.push_back({.fd = client->descriptor(), .events = POLLIN});
        }
        poll(waiting.data(), waiting.size(), static_cast<int>(PATIENCE.count()));
        for (size_t i = 0; i < clients.size(); ++i) {
            if ((waiting[i].revents & POLLIN) != 0 && !refused.contains(i)) {
                const std::string answer = clients[i]->readResponse();
                EXPECT_THAT(answer, StartsWith("HTTP/1.1 503"));
                EXPECT_THAT(answer, HasSubstr("Retry-After: 1"));
                refused.insert(i);
            }
        }
    }
    EXPECT_EQ(refused.size(), BEYOND);

    holder.script("COMMIT");
    for (size_t i = 0; i < clients.size(); ++i) {
        if (!refused.contains(i)) {
            EXPECT_THAT(clients[i]->readResponse(), StartsWith("HTTP/1.1 200")) << "request " << i;
        }
    }
}

TEST_F(Transport, AHeadOfUpTo64KiBReachesTheBackendAndALongerOneIsRefused) {
    start();
    const auto status = [&](size_t length) {
        Socket socket(server->port());
        socket.send(request("checkreferrer", {{"RefUsername", std::string(length, 'x')}}));
        socket.readUntilClosed(PATIENCE);
        return socket.received.substr(0, 12);
    };
    EXPECT_EQ(status(64 * 1024 - 200), "HTTP/1.1 200");
    EXPECT_EQ(status(100 * 1024), "HTTP/1.1 431");
}

/// Requests that are wrong in every way a client can make them so: each gets a refusal, and the server goes on
/// answering the next.
TEST_F(Transport, EveryMalformedRequestGetsARefusalAndTheServerGoesOn) {
    start();
    const std::string host = "Host: localhost:" + std::to_string(server->port()) + "\r\n";
    const std::string client = std::string(CLIENT_HEADER) + ": test\r\n";
    const std::string longValue(70 * 1024, 'c');
    const auto get = [&](const std::string& target, const std::string& fields = "") {
        return "GET " + target + " HTTP/1.1\r\n" + host + client + fields + "Connection: close\r\n\r\n";
    };
    const auto chunked = [&](const std::string& trailer) {
        return "POST /api/?fginit2=savedata HTTP/1.1\r\n" + host + client +
               "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n3\r\nabc\r\n0\r\n" + trailer + "\r\n";
    };
    // A protocol's refusal is an answer of its own, meant for the player; the transport's are plain statuses.
    const struct {
        const char* what;
        std::string request;
        const char* status;
        const char* says;
    } cases[] = {
        {"an operation that is not UTF-8", get("/api/?fginit2=%FF"), "HTTP/1.1 200", "fginit2 is not valid"},
        {"a 300-character operation", get("/api/?fginit2=" + std::string(300, 'l')), "HTTP/1.1 200",
         "fginit2 is too long"},
        {"a registration type that is not UTF-8",
         get("/api/?fginit2=register&GameID=" + options.gameId + "&RegType=%C0%AF"), "HTTP/1.1 200",
         "RegType is not valid"},
        {"a cookie of 70 KB", get("/", "Cookie: " + longValue + "\r\n"), "HTTP/1.1 431", "head is too large"},
        {"a field name of 70 KB", get("/", longValue + ": x\r\n"), "HTTP/1.1 431", "head is too large"},
        {"a chunked trailer field of 70 KB", chunked("X-Trailer: " + longValue + "\r\n"), "HTTP/1.1 431",
         "head is too large"},
        {"a request line that is not HTTP", "HELLO\r\n\r\n", "HTTP/1.1 400", "cannot be read"},
        {"a length that is not a number", "POST /api/ HTTP/1.1\r\n" + host + "Content-Length: x\r\n\r\n",
         "HTTP/1.1 400", "cannot be read"},
    };
    for (const auto& [what, request, status, says] : cases) {
        Socket socket(server->port());
        socket.send(request);
        socket.readUntilClosed(PATIENCE);
        EXPECT_EQ(socket.received.substr(0, 12), status) << what;
        EXPECT_THAT(body(socket.received), HasSubstr(says)) << what;
        EXPECT_TRUE(ask("getversion").has("version")) << "the server still answers after " << what;
    }
}

} // namespace
} // namespace vuzido
