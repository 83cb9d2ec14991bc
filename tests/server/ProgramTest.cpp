// vuzido-server as a process, over real sockets.

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/host/HttpClient.h"
#include "server/backend/Options.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

namespace vuzido {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// A run of the program, with both of its outputs in one pipe.
class Process final {
public:
    // The pointers lead into the strings of arguments, so they are gathered only after the insert,
    // which may move the strings. The list ends with a null pointer, as posix_spawn requires.
    explicit Process(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), VUZIDO_SERVER_PROGRAM);
        std::vector<char*> pointers;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);

        // With O_CLOEXEC the child keeps only the two copies made by adddup2, since a duplicate
        // does not inherit the flag. A process started later does not hold this pipe open either.
        EXPECT_EQ(pipe2(_pipe, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, _pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, _pipe[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&_id, pointers[0], &actions, nullptr, pointers.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While this end stays open here, reading never meets the end of the file, and finish()
        // would wait forever after the child has gone.
        close(_pipe[1]);
    }

    // After an earlier finish() the id is 0, so this sends no signal and only the pipe is left to
    // close.
    ~Process() {
        finish(SIGKILL);
        close(_pipe[0]);
    }

    /// Waits until the server says where it is.
    int port() {
        while (!output.ends_with("/\n") && readMore()) {
        }
        return std::stoi(output.substr(output.rfind(':') + 1));
    }

    /// Sends the signal, if any, waits for the end and gives the exit code.
    int finish(int signal = 0) {
        // Signal 0 makes kill() send nothing, so finish() then waits for the program to end by
        // itself. The pipe is emptied before waitpid, because a child blocked on a full pipe would
        // never exit. A death by signal gives -1, and a second call gives 0 without waiting.
        int status = 0;
        if (const pid_t id = std::exchange(_id, 0)) {
            kill(id, signal);
            while (readMore()) {
            }
            waitpid(id, &status, 0);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Grows only while port() or finish() reads, so it is complete only after finish().
    std::string output;

private:
    // Reads one byte at a time, so that port() stops right behind the address line. The bool
    // serves as a count: append adds one letter, or none at the end of the output.
    bool readMore() {
        char letter = 0;
        const bool got = read(_pipe[0], &letter, 1) == 1;
        output.append(got, letter);
        return got;
    }

    pid_t _id = 0;
    int _pipe[2] = {};
};

// Gives each test a server of its own on a new data folder, and a client that talks to it.
class Program : public testing::Test {
protected:
    static constexpr char FORM[] = "application/x-www-form-urlencoded";
    static constexpr std::chrono::minutes PATIENCE{4};

    // Called again, this restarts the server on the same data: emplace first destroys the old
    // Process, which kills it and waits for its end. Port 0 lets the system choose a free port, so
    // the client has to be made anew as well.
    void start(const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"--port", "0", "--data", data, "--levels", levels};
        arguments.insert(arguments.end(), more.begin(), more.end());
        server.emplace(arguments);
        client.emplace("127.0.0.1", server->port());
        // Targets go out as they are written, with no second encoding by the client.
        client->set_url_encode(false);
        client->set_default_headers({{CLIENT_HEADER, "test"}});
        client->set_read_timeout(PATIENCE);
        client->set_write_timeout(PATIENCE);
    }

    // An empty body makes a GET, any other a form POST. A request without a response is parsed as
    // empty text.
    Json ask(Form query, const Form& body = {}) {
        query.set("GameID", server::Options().gameId);
        const std::string target = Url::withQuery("/api/", query);
        const auto result = body.empty() ? client->Get(target) : client->Post(target, body.encode(), FORM);
        return Json::parse(result ? result->body : "").value();
    }

    // Only what port() has read is searched, so the server has to print the password before its
    // address. After a restart on the same data there is no password to find.
    std::string logInAsFounder() {
        std::smatch password;
        std::regex_search(server->output, password, std::regex("password (\\w+)"));
        return ask({{"fginit2", "login"}, {"Username", "gallant"}, {"Password", password[1]}})["sid"].text();
    }

    void SetUp() override { start(); }

    // Declared first because data and levels are built from it, and destroyed last, after the
    // server that uses it has been ended.
    TemporaryFolder folder;
    const std::string data = folder / "data";
    const std::string levels = folder.write("levels.xml", "<data/>");
    std::optional<Process> server;
    std::optional<httplib::Client> client;
};

TEST_F(Program, AnAnsweredSaveSurvivesAKill) {
    const std::string sid = logInAsFounder();
    const std::string progress(40'000, '<');
    ASSERT_TRUE(ask({{"fginit2", "savedata"}, {"sid", sid}}, {{"MembersProfile", progress}}).has("PrizeEntries"));
    // SIGKILL cannot be caught, so the server has no chance to write anything on its way out: what
    // it answered for must already be stored. The session id from before the kill has to work
    // after the restart too.
    server->finish(SIGKILL);
    EXPECT_THAT(server->output, Not(HasSubstr(sid)));

    start();
    EXPECT_EQ(ask({{"fginit2", "getdata"}, {"sid", sid}})["MembersProfile"].text(), progress);
    EXPECT_EQ(server->finish(SIGTERM), 0);
    EXPECT_THAT(server->output, Not(HasSubstr("password")));
}

TEST_F(Program, GrantsReachTheRunningServer) {
    // Each grant is a process of its own beside the running server, and finish() waits for it, so
    // the profile is read after all three. The command may stand before or after the options.
    EXPECT_EQ(Process({"grant", "gallant", "--points", "20", "--data", data}).finish(), 0);
    EXPECT_EQ(Process({"--data", data, "grant", "gallant", "--gems", "300"}).finish(), 0);
    EXPECT_EQ(Process({"--data", data, "grant", "gallant", "--physical", "A kite", "--from", "Cy"}).finish(), 0);

    const Json profile = ask({{"fginit2", "getdata"}, {"sid", logInAsFounder()}});
    // The 20 granted points come on top of 5 that the founder already has.
    EXPECT_EQ(profile["MemberPoints"].integer(), 25);
    EXPECT_EQ(profile["RecentWeeklyPrizes"].items().at(0)["prize"].text(), "300");
    EXPECT_EQ(profile["RecentWeeklyMatchingPrizes"].items().at(0)["type"].text(), "physical");
}

TEST_F(Program, WhatCannotBeDoneGetsOneClearLine) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--port", std::to_string(server->port()), "--data", data}, "already in use"},
        {{"--port", "0", "--data", levels + "/below-a-file"}, "cannot write to the data folder"},
        {{"--port", "0", "--data", data, "--game-id", "abc"}, "32 lower-case hexadecimal digits"},
        {{"--colour"}, "--colour"},
        {{"grant", "nobody", "--points", "1", "--data", data}, "no member is called nobody"},
        {{"grant", "gallant", "--points", "1", "--data", folder / "elsewhere"}, "no server keeps its data"},
        {{"grant", "gallant", "--gems", "1", "--from", std::string(101, 'x'), "--data", data}, "name is too long"},
        {{"grant", "gallant", "--gems", "1", "--from", "Bob\xE2\x80\xAE", "--data", data}, "may not hold"},
    };
    // The pattern must match the whole output, and neither side of the complaint may contain a
    // line break, so a second line of any kind fails the case.
    for (const auto& [arguments, complaint] : cases) {
        Process process(arguments);
        EXPECT_EQ(process.finish(), 1);
        EXPECT_THAT(process.output, MatchesRegex("vuzido-server: [^\n]*" + complaint + "[^\n]*\n"));
    }
}

// The address is faulty as well, yet the answer has to name Firstname. The query of over 6,000
// characters must therefore get past the limits on the request itself, unlike the path of 7,000 in
// a later test.
TEST_F(Program, ARequestThatANameMakesLongIsRefusedForThatName) {
    const Json answer = ask({{"fginit2", "register"},
                             {"RefID", "1"},
                             {"Email", "not an address"},
                             {"Firstname", std::string(6'000, 'x')},
                             {"Lastname", "Baker"},
                             {"Password", "pw"}});
    EXPECT_EQ(answer["error"].text(), "Firstname is too long");
}

TEST_F(Program, AnswersUnderItsOwnNamesOnlyAndThePagesOfOthersNot) {
    start({"--host-name", "Games.example"});
    const std::string port = std::to_string(server->port());
    EXPECT_THAT(server->output, HasSubstr("at http://Games.example:" + port + "/\n"));
    // Gives 0 when no response came, which no expected status equals.
    const auto status = [&](const httplib::Headers& headers, const std::string& path = "/settings.json") {
        const auto result = client->Get(path, headers);
        return result ? result->status : 0;
    };
    EXPECT_EQ(status({{"Host", "games.example:" + port}}), 200);
    const auto settings = client->Get("/settings.json");
    EXPECT_EQ(Json::parse(settings->body).value()["games-domain"].text(), "Games.example:" + port);
    EXPECT_EQ(status({{"Host", "localhost:" + port}, {"Origin", "http://localhost:" + port}}), 200);
    EXPECT_EQ(status({{"Host", "evil.example:" + port}}), 403);
    EXPECT_EQ(status({{"Host", "localhost:" + port}, {"Origin", "http://evil.example"}}), 403);
    // The same header that bars a call to the API leaves the front page open, so links from other
    // sites still work.
    EXPECT_EQ(status({{"Sec-Fetch-Site", "cross-site"}}, "/api/?fginit2=getversion"), 403);
    EXPECT_EQ(status({{"Sec-Fetch-Site", "cross-site"}}, "/"), 200);

    // A page elsewhere may send the programs' header only with a leave that it is never given.
    const auto preflight =
        client->Options("/api/?fginit2=getversion", {{"Origin", "http://evil.example"},
                                                     {"Access-Control-Request-Method", "GET"},
                                                     {"Access-Control-Request-Headers", "x-vuzido-client"}});
    EXPECT_EQ(preflight->status, 403);
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Headers"));
}

TEST_F(Program, FilesArriveCompressedAndTypedAndAbuseStopsNothing) {
    // The result of these 9 MiB is ignored, as either a refusal or a dropped connection will do.
    // The requests after it show that the server still runs.
    client->Post("/api/", std::string(9 << 20, 'x'), FORM);
    EXPECT_EQ(client->Post("/api/", httplib::MultipartFormDataItems{{"a", "b"}})->status, 400);
    EXPECT_EQ(client->Get('/' + std::string(7000, 'x'))->status, 400);
    EXPECT_EQ(client->Get("/../CMakeLists.txt")->status, 400);

    // The body, once unpacked by the client, must equal the whole file, although the request asks
    // for a range.
    const auto page = client->Get("/", {{"Accept-Encoding", "gzip"}, {"Range", "bytes=900000-900100"}});
    EXPECT_EQ(page->get_header_value("Content-Encoding"), "gzip");
    EXPECT_THAT(page->get_header_value("Content-Type"), HasSubstr("text/html"));
    EXPECT_EQ(page->body, readFile(server::Options().siteFolders.front() + "/index.html"));
    EXPECT_EQ(server->finish(SIGINT), 0);
}

} // namespace
} // namespace vuzido
